#include "ui/light_dismiss_dialog.h"

#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int windowMargin = 32;

// Paints the card's rounded face; the dialog itself only dims the window.
class DialogCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& theme = UiTheme::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(path, theme.dark() ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xf9, 0xf9, 0xf9));
        painter.setPen(QPen(theme.controlStroke().darker(150), 1));
        painter.drawPath(path);
    }
};

} // namespace

LightDismissDialog::LightDismissDialog(QWidget* parent, int maxCardWidth)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , maxCardWidth_(maxCardWidth)
    , card_(new DialogCard(this))
    , body_(new QVBoxLayout)
    , actions_(new QHBoxLayout)
{
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(card_);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(24);
    body_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(body_, 1);
    actions_->setSpacing(8);
    outer->addLayout(actions_);
    resize(parent ? parent->window()->size() : QSize(1024, 768));
}

void LightDismissDialog::setContent(QWidget* content)
{
    content->setParent(card_);
    body_->addWidget(content, 1);
}

QPushButton* LightDismissDialog::addButton(const QString& label, bool filled)
{
    auto* button = new QPushButton(label, card_);
    button->setMinimumHeight(32);
    if (filled) {
        const auto& theme = UiTheme::current();
        button->setDefault(true);
        button->setStyleSheet(
            QString("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 6px; }"
                    "QPushButton:disabled { background: %4; color: %5; border-color: transparent; }")
                .arg(theme.accent().name(), theme.textOnAccent().name(), theme.accentDark().name(),
                    theme.dark() ? QString("#434343") : QString("#c5c5c5"), theme.dark() ? QString("#a0a0a0") : QString("#ffffff")));
    }
    actions_->addWidget(button, 1);
    return button;
}

void LightDismissDialog::showEvent(QShowEvent* event)
{
    // Lies exactly over the window it belongs to.
    if (QWidget* owner = parentWidget())
        setGeometry(owner->window()->geometry());
    placeCard();
    QDialog::showEvent(event);
}

void LightDismissDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeCard();
}

void LightDismissDialog::placeCard()
{
    const int width = std::min(maxCardWidth_, std::max(0, this->width() - 2 * windowMargin));
    const int height = std::max(0, this->height() - 2 * windowMargin);
    card_->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void LightDismissDialog::mousePressEvent(QMouseEvent* event)
{
    if (!card_->geometry().contains(event->position().toPoint())) {
        event->accept();
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void LightDismissDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x4d));
}

} // namespace korvane
