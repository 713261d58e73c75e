#include "editor/device_page/settings_expander_card.h"

#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

SettingsExpanderCard::SettingsExpanderCard(QWidget* header, QWidget* trailing, QWidget* content, bool initiallyOpen,
                                           QWidget* parent)
    : QWidget(parent)
    , content_(content)
{
    const auto frame = [] {
        const auto& theme = UiTheme::current();
        return QString("background: %1; border: 1px solid %2;")
            .arg(theme.card().name(QColor::HexArgb), theme.controlStroke().name(QColor::HexArgb));
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* head = new QFrame(this);
    head->setObjectName("expanderHeader");
    setThemedStyleSheet(head, [frame] { return "#expanderHeader { " + frame() + " border-radius: 4px; }"; });
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(16, 8, 8, 8);
    headRow->setSpacing(12);
    header->setParent(head);
    headRow->addWidget(header, 1);
    if (trailing) {
        trailing->setParent(head);
        headRow->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    chevron_ = new QToolButton(head);
    chevron_->setObjectName("expanderChevron");
    chevron_->setAutoRaise(true);
    chevron_->setCheckable(true);
    headRow->addWidget(chevron_, 0, Qt::AlignVCenter);
    column->addWidget(head);

    auto* body = new QFrame(this);
    body->setObjectName("expanderBody");
    setThemedStyleSheet(body, [frame] { return "#expanderBody { " + frame() + " border-top: none; }"; });
    auto* bodyBox = new QVBoxLayout(body);
    bodyBox->setContentsMargins(16, 16, 16, 16);
    content_->setParent(body);
    bodyBox->addWidget(content_);
    column->addWidget(body);
    content_ = body;

    connect(chevron_, &QToolButton::toggled, this, &SettingsExpanderCard::setOpen);
    open_ = !initiallyOpen;
    setOpen(initiallyOpen);
}

void SettingsExpanderCard::setOpen(bool open)
{
    if (open == open_)
        return;
    open_ = open;
    chevron_->setChecked(open);
    chevron_->setArrowType(open ? Qt::UpArrow : Qt::DownArrow);
    content_->setVisible(open);
}

} // namespace korvane
