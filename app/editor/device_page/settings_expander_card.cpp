#include "editor/device_page/settings_expander_card.h"

#include "ui/accessible_control.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Painted rather than styled: a style sheet's background would become the Button and Base colours
// of every control inside, a translucent card colour that the style draws as a light face in dark.
class CardFrame : public QFrame {
public:
    CardFrame(bool head, QWidget* parent)
        : QFrame(parent)
        , head_(head)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& theme = UiTheme::current();
        QPainter painter(this);
        if (head_) {
            paintRoundedBox(painter, rect(), 4, theme.card(), theme.controlStroke());
            return;
        }
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        fillRectInPieces(painter, rect(), theme.card());
        // Its sides are as tall as the card: one stroke of them would go to the thread pool.
        paintInPieces(painter, rect(), [&] {
            painter.setPen(QPen(theme.controlStroke(), 1));
            painter.drawPolyline(QPolygonF({box.topLeft(), box.bottomLeft(), box.bottomRight(), box.topRight()}));
        });
    }

private:
    bool head_;
};

} // namespace

SettingsExpanderCard::SettingsExpanderCard(QWidget* header, QWidget* trailing, QWidget* content, bool initiallyOpen,
    QWidget* parent)
    : QWidget(parent)
    , content_(content)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* head = new CardFrame(true, this);
    head->setObjectName("expanderHeader");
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

    auto* body = new CardFrame(false, this);
    body->setObjectName("expanderBody");
    auto* bodyBox = new QVBoxLayout(body);
    bodyBox->setContentsMargins(16, 16, 16, 16);
    content_->setParent(body);
    bodyBox->addWidget(content_);
    column->addWidget(body);
    content_ = body;

    // The chevron, the switch and the number boxes show no text of their own: the card's title names them.
    nameUnnamedControls(this, shownLabelText(header));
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
