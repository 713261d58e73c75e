/*
 * Builds the load page's two choice buttons and the widget that lays them out. LoadChoiceButton
 * takes its look from the current theme, is enabled only when it has an action, and paints through
 * paintInPieces. ConfigLoadChoices hands a WidthSwitch a builder that makes a fresh pair for
 * either layout, in a row when told it is wide and in a column otherwise. Because a pair can be
 * built at any later time, the builder reads online_ then, and setOnline updates both the field
 * and the keyboard button already shown. The accessors look the buttons up through the switch's
 * current child, so they return whichever pair is shown now.
 */
#include "shell/load_page/config_load_choices.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/load_page/width_switch.h"
#include "ui/rounded_box.h"
#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace korvane {

LoadChoiceButton::LoadChoiceButton(bool primary, std::function<void()> onPressed, const QIcon& icon,
    const QString& label, QWidget* parent)
    : QPushButton(icon, label, parent)
    , primary_(primary)
{
    setIconSize(QSize(18, 18));
    // An empty std::function converts to false, so a button without an action starts disabled and
    // gets no clicked connection.
    setEnabled(static_cast<bool>(onPressed));
    if (onPressed)
        connect(this, &QPushButton::clicked, this, [action = std::move(onPressed)] { action(); });
    // The lambda captures primary by value and reads UiTheme::current() each time it runs.
    setThemedStyleSheet(this, [primary] {
        const UiTheme& theme = UiTheme::current();
        // A primary button uses the accent fill with the theme's text and stroke colours; when
        // disabled it gets a translucent black fill with opaque white text.
        if (primary)
            return QString("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; "
                           "padding: 12px; }"
                           "QPushButton:disabled { background: %4; color: %5; }")
                .arg(theme.accent().name(), theme.textOnAccent().name(QColor::HexArgb),
                    theme.strokeOnAccent().name(QColor::HexArgb), QColor(0, 0, 0, 0x37).name(QColor::HexArgb),
                    QColor(255, 255, 255).name());
        // A secondary button sets only its fill and border, with no disabled rule of its own.
        return QString("QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; padding: 12px; }")
            .arg(theme.controlFill().name(QColor::HexArgb), theme.controlStroke().name(QColor::HexArgb));
    });
}

// QPushButton's own paint, in pieces: the style sheet's rounded box and border are antialiased
// fills of the button's height, a few runs a line, which the raster engine would hand to its
// thread pool.
void LoadChoiceButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // This is the same drawControl call a push button makes, with the option taken from this
    // button, handed to paintInPieces with the whole rect and 10.
    paintInPieces(
        painter, rect(), [&] { painter.drawControl(QStyle::CE_PushButton, option); }, 10);
}

ConfigLoadChoices::ConfigLoadChoices(bool isOnline, std::function<void()> onLoadFromKeyboard,
    std::function<void()> onLoadFromFile, QWidget* parent)
    : QWidget(parent)
    , online_(isOnline)
{
    setObjectName("configLoadChoices");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The builder copies both actions, so every rebuilt pair gets its own copies; this is captured
    // for style() and online_.
    auto* host = new WidthSwitch(
        680, [=, this](bool wide, QWidget* parentWidget) -> QWidget* {
            // The labels are read at build time, so a rebuilt pair shows the current texts.
            const auto& button = globalTranslations().configLoadPage().button();
            auto* box = new QWidget(parentWidget);
            auto* row = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            auto* fromKeyboard = new LoadChoiceButton(true, onLoadFromKeyboard, style()->standardIcon(QStyle::SP_ComputerIcon),
                QString::fromStdString(button.loadFromKeyboard()), box);
            fromKeyboard->setObjectName("loadFromKeyboardButton");
            // The stacked pair is built later: as online as the choices are then.
            fromKeyboard->setEnabled(online_);
            auto* fromFile = new LoadChoiceButton(false, onLoadFromFile, style()->standardIcon(QStyle::SP_FileIcon),
                QString::fromStdString(button.loadFromFile()), box);
            fromFile->setObjectName("loadFromFileButton");
            // Both buttons get stretch 1 and share the row or column equally.
            row->addWidget(fromKeyboard, 1);
            row->addWidget(fromFile, 1);
            return box;
        },
        this);
    host->setObjectName("choicesSwitch");
    layout->addWidget(host);
}

void ConfigLoadChoices::setOnline(bool isOnline)
{
    online_ = isOnline;
    // findChildren searches recursively, so it reaches the button inside the switch's current
    // child; when no pair exists, the loop does nothing.
    for (auto* button : findChildren<LoadChoiceButton*>("loadFromKeyboardButton"))
        button->setEnabled(isOnline);
}

LoadChoiceButton* ConfigLoadChoices::keyboardButton() const
{
    // The lookup runs on each call, because a rebuild replaces the buttons and a stored pointer
    // would then point at a deleted widget.
    return findChild<WidthSwitch*>("choicesSwitch")->child()->findChild<LoadChoiceButton*>("loadFromKeyboardButton");
}

LoadChoiceButton* ConfigLoadChoices::fileButton() const
{
    return findChild<WidthSwitch*>("choicesSwitch")->child()->findChild<LoadChoiceButton*>("loadFromFileButton");
}

bool ConfigLoadChoices::sideBySide() const
{
    return findChild<WidthSwitch*>("choicesSwitch")->wide();
}

} // namespace korvane
