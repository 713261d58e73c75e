/*
 * Builds an OverlayDialog card with a stretching body layout above a row of action buttons, with
 * 24-pixel margins and gaps. setContent and addButton fill those two layouts. A filled button
 * becomes a default button, styled from the current UiTheme with separate disabled colours for
 * dark and light themes.
 */
#include "ui/light_dismiss_dialog.h"

#include "ui/focus_ring.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

// The card's width is capped at maxCardWidth; its height is left unbounded.
LightDismissDialog::LightDismissDialog(QWidget* parent, int maxCardWidth, CardHeight height)
    : OverlayDialog(parent, QSize(maxCardWidth, QWIDGETSIZE_MAX), height, true)
    , body_(new QVBoxLayout)
    , actions_(new QHBoxLayout)
{
    auto* outer = new QVBoxLayout(card());
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(24);
    body_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(body_, 1);
    actions_->setSpacing(8);
    outer->addLayout(actions_);
    // Without a parent there is no window to cover, so the dialog gives itself a starting size of
    // maxCardWidth by 768.
    if (!parent)
        resize(maxCardWidth, 768);
}

void LightDismissDialog::setContent(QWidget* content)
{
    content->setParent(card());
    // Stretch 1 gives the content all the card height left over after the actions row.
    body_->addWidget(content, 1);
}

QPushButton* LightDismissDialog::addButton(const QString& label, bool filled)
{
    auto* button = new QPushButton(label, card());
    button->setMinimumHeight(32);
    installFocusRing(button);
    if (filled) {
        const auto& theme = UiTheme::current();
        // As the default button, it is the one Return presses inside the dialog.
        button->setDefault(true);
        button->setStyleSheet(
            QString("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 6px; }"
                    "QPushButton:disabled { background: %4; color: %5; border-color: transparent; }")
                .arg(theme.accent().name(), theme.textOnAccent().name(), theme.accentDark().name(),
                    theme.dark() ? QString("#434343") : QString("#c5c5c5"), theme.dark() ? QString("#a0a0a0") : QString("#ffffff")));
    }
    // Stretch 1 on every button shares the row's width equally among them.
    actions_->addWidget(button, 1);
    return button;
}

} // namespace korvane
