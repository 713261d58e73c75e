/*
 * Builds a collapsible section: a checkable, themed header button stacked above the caller's
 * content widget. Toggling the header calls setExpanded, which brings the check state, arrow and
 * content visibility into line. It emits expandedChanged only on a real change.
 */
#include "ui/expander.h"

#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

Expander::Expander(const QString& header, QWidget* content, bool initiallyExpanded, QWidget* parent)
    : QWidget(parent)
    , header_(new QToolButton(this))
    , content_(content)
{
    header_->setText(header);
    header_->setCheckable(true);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setMinimumHeight(40);
    setThemedStyleSheet(header_, [] {
        const auto& theme = UiTheme::current();
        return QString("QToolButton { text-align: left; padding: 8px 12px; border: 1px solid %1;"
                       " border-radius: 4px; background: %2; color: %3; }")
            .arg(theme.controlStroke().name(QColor::HexArgb), theme.card().name(QColor::HexArgb),
                theme.text().name(QColor::HexArgb));
    });
    // The expander becomes the content's parent, so the content is deleted with it.
    content_->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(content_);
    connect(header_, &QToolButton::toggled, this, &Expander::setExpanded);
    // expanded_ starts false, so an initial true emits expandedChanged once here, before anyone
    // outside can have connected; an initial false emits nothing.
    setExpanded(initiallyExpanded);
}

void Expander::setExpanded(bool expanded)
{
    const bool changedNow = expanded != expanded_;
    expanded_ = expanded;
    // setChecked with the value already held emits no toggled signal. The call coming back from
    // the header's own toggled signal therefore ends here instead of looping.
    header_->setChecked(expanded);
    header_->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    content_->setVisible(expanded);
    if (changedNow)
        emit expandedChanged(expanded);
}

} // namespace korvane
