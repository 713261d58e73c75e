/*
 * Builds the shell's message bars and shows them one at a time. InfoBar lays out a bold title and
 * optional content, either in a row or in a column. Its fill is tinted by severity and the current
 * theme, and its close button emits closeRequested. InfoBarHost reparents each bar into its area
 * and replaces any bar already shown. It closes the bar on a single-shot timer or on the bar's
 * close request. Through an event filter, it places the bar again at the bottom centre whenever
 * the area is resized.
 */
#include "shell/navigation/info_bar.h"

#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Severity picks the fill and the theme picks the light or dark shade; info breaks out of the
// switch to the neutral pair after it.
QString background(InfoBar::Severity severity, bool dark)
{
    switch (severity) {
    case InfoBar::Severity::success:
        return dark ? "#393d1b" : "#dff6dd";
    case InfoBar::Severity::warning:
        return dark ? "#433519" : "#fff4ce";
    case InfoBar::Severity::error:
        return dark ? "#442726" : "#fde7e9";
    case InfoBar::Severity::info:
        break;
    }
    return dark ? "#272727" : "#f6f6f6";
}

} // namespace

InfoBar::InfoBar(InfoBar::Severity severity, const QString& title, const QString& content, bool longForm,
    bool closable, QWidget* parent)
    : QFrame(parent)
    , severity_(severity)
    , title_(title)
    , content_(content)
    , longForm_(longForm)
    , closable_(closable)
{
    setObjectName("infoBar");
    // The sheet is given as a callback that reads the theme each time it runs, not as a fixed
    // string.
    setThemedStyleSheet(this, [severity] {
        const bool dark = UiTheme::current().dark();
        return QString("QFrame#infoBar { background: %1; border: 1px solid %2; border-radius: 6px; }")
            .arg(background(severity, dark), dark ? "#444444" : "#d6d6d6");
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 8, 10);
    // Long form stacks title and content in a column, 4 px apart, with the content wrapped. Short
    // form keeps them on one line, 12 px apart, with no wrapping.
    auto* texts = longForm ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    texts->setSpacing(longForm ? 4 : 12);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName("infoBarTitle");
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::DemiBold);
    titleLabel->setFont(bold);
    texts->addWidget(titleLabel);
    // Empty content adds no label, so the title stands alone.
    if (!content.isEmpty()) {
        auto* contentLabel = new QLabel(content, this);
        contentLabel->setObjectName("infoBarContent");
        contentLabel->setWordWrap(longForm);
        texts->addWidget(contentLabel);
    }
    row->addLayout(texts, 1);
    if (closable) {
        auto* close = new QToolButton(this);
        close->setObjectName("infoBarClose");
        close->setText(QString::fromUtf8("\u2715"));
        close->setAutoRaise(true);
        connect(close, &QToolButton::clicked, this, &InfoBar::closeRequested);
        row->addWidget(close, 0, Qt::AlignTop);
    }
}

InfoBarHost::InfoBarHost(QWidget* area)
    : QObject(area)
    , area_(area)
    , timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &InfoBarHost::closeCurrent);
    area_->installEventFilter(this);
}

void InfoBarHost::show(QWidget* bar, std::chrono::milliseconds displayTime)
{
    // The previous bar goes first and its timer stops, so only one bar is current.
    closeCurrent();
    current_ = bar;
    displayTime_ = displayTime;
    bar->setParent(area_);
    if (auto* infoBar = qobject_cast<InfoBar*>(bar))
        connect(infoBar, &InfoBar::closeRequested, this, [this, bar] {
            if (current_ == bar)
                closeCurrent();
        });
    place();
    bar->show();
    bar->raise();
    timer_->start(displayTime);
}

void InfoBarHost::closeCurrent()
{
    timer_->stop();
    if (current_) {
        current_->hide();
        // deleteLater is used rather than delete, because closeCurrent can run from inside the
        // bar's own close-button signal.
        current_->deleteLater();
    }
    current_ = nullptr;
}

void InfoBarHost::place()
{
    if (!current_)
        return;
    // The width is the bar's preferred width, at least 240 and at most the area less 16 px on each
    // side, but still never below 240. For example, a hint of 500 in an area 400 wide gives
    // min(500, 368) = 368.
    const int width = std::min(std::max(current_->sizeHint().width(), 240), std::max(area_->width() - 32, 240));
    // Bars whose height depends on their width (wrapped content) report a height for the chosen
    // width; otherwise heightForWidth gives no positive value and the size hint's height is used.
    const int height = current_->heightForWidth(width) > 0 ? current_->heightForWidth(width) : current_->sizeHint().height();
    // Centred horizontally, with the bar's bottom edge 24 px above the bottom of the area.
    current_->setGeometry((area_->width() - width) / 2, area_->height() - height - 24, width, height);
    current_->raise();
}

bool InfoBarHost::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the area move the bar; the event is passed on, not consumed.
    if (watched == area_ && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

} // namespace korvane
