#include "app_startup_gate.h"

#include "log/app_logger.h"
#include "shell/settings/app_theme.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/app_startup_views.h"
#include "shell/startup/startup_scaffold.h"
#include "state/provider_container.h"
#include "ui/ui_theme.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Counts the layout requests and queued calls delivered while it is installed: only those of the
// widgets settled are sent meanwhile.
class SettlingSeen : public QObject {
public:
    int seen = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::MetaCall)
            ++seen;
        return false;
    }
};

// Inner layouts first, a view is laid out in one pass and a pass that delivers nothing ends it:
// two for the root application at start. A scroll area whose bars its new size shows or hides asks
// for one more: three. One more for an area inside an area. A view still asking after that (bars
// that come and go with each other) is left to the next turn, as Qt would leave it.
constexpr int maxSettlingPasses = 4;

// Does for what was just shown what the next turn would, before the frame due in this one (the
// window's first) shows it mid-layout, a scroll area's bars still there for a size it no longer
// has: it delivers the layout requests Qt posted for it (a layout asked to lay out again, whose
// widget's QLayout does so when the request comes), and the calls its scroll areas queued to
// themselves to show or hide their bars once their ranges change (QAbstractScrollArea). Only to
// the view and the widgets that place it, from the view up to the window: nothing else of the
// application runs here. Each pass may ask for another: a bar shown or hidden asks its area.
void settleLayouts(QWidget* view)
{
    QList<QWidget*> placing;
    for (QWidget* outer = view->parentWidget(); outer; outer = outer->isWindow() ? nullptr : outer->parentWidget())
        placing.prepend(outer);
    SettlingSeen settling;
    QCoreApplication::instance()->installEventFilter(&settling);
    for (int pass = 0; pass < maxSettlingPasses; ++pass) {
        settling.seen = 0;
        QList<QWidget*> widgets = placing;
        widgets.push_back(view);
        widgets.append(view->findChildren<QWidget*>());
        // Inner first: a layout laid out asks its widget's parent again, which then comes after it.
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
            QCoreApplication::sendPostedEvents(*widget, QEvent::LayoutRequest);
        for (QWidget* widget : widgets)
            if (qobject_cast<QAbstractScrollArea*>(widget))
                QCoreApplication::sendPostedEvents(widget, QEvent::MetaCall);
        if (settling.seen == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&settling);
}

} // namespace

AppStartupGate::AppStartupGate(ProviderContainer& container, Builder onLoaded, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , startup_(container.read<AppStartup>())
    , windowManager_(container.read<WindowManager>())
    , onLoaded_(std::move(onLoaded))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&startup_, &Notifier::changed, this, &AppStartupGate::rebuild);
    // The first view is made when the gate first shows, or when start-up ends before that.
}

void AppStartupGate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Start-up's work has mostly ended by the time the window shows: then the loading view is not
    // built, the window's first exposure takes the result and builds the root application, while
    // the X server has the new window in hand.
    if (!shownOnce_ && !startup_.hasReadyResult())
        rebuild();
    QWindow* handle = window()->windowHandle();
    if (showing_ == Showing::loaded || !handle || handle == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = handle;
    handle->installEventFilter(this);
}

bool AppStartupGate::eventFilter(QObject* watched, QEvent* event)
{
    // A frame is about to be painted (the window's first comes with its exposure, often before the
    // turn that brings start-up's result): a result already there is taken first, so that the
    // frame shows the root application instead of a loading view replaced at once.
    if (watched == watchedWindow_ && (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)) {
        if (showing_ == Showing::loading)
            startup_.takeReadyResult();
        if (!shownOnce_)
            rebuild();
        if (showing_ == Showing::loaded)
            watchedWindow_->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

void AppStartupGate::useThemeAccent()
{
    // The error view's filled button takes the accent of the theme settings, as every control
    // after start-up does, rather than the colours the controls start with.
    try {
        const AccentColorSwatch swatch = container_.read<AppTheme>().swatch();
        UiTheme& theme = UiTheme::current();
        theme.set(theme.dark(), swatch.normal, swatch.light, swatch.dark);
    } catch (const std::exception& error) {
        appLogger().warning("The start-up error view keeps the first accent", error);
    }
}

void AppStartupGate::rebuild()
{
    Showing next = startup_.status() == AppStartup::Status::done ? Showing::loaded
        : startup_.status() == AppStartup::Status::failed        ? Showing::error
                                                                 : Showing::loading;
    // Done is final: the root application is never rebuilt by the gate.
    if (shownOnce_ && (showing_ == Showing::loaded || (next == showing_ && next == Showing::loading)))
        return;

    QWidget* view = nullptr;
    if (next == Showing::loaded) {
        view = onLoaded_ ? onLoaded_(this) : new QWidget(this);
    } else if (next == Showing::error) {
        useThemeAccent();
        auto* error = new AppStartupErrorView(QString::fromStdString(startup_.error()), [this] { startup_.invalidate(); });
        view = new StartupScaffold(error, windowManager_, this);
    } else {
        view = new StartupScaffold(new AppStartupLoadingView, windowManager_, this);
    }
    if (current_) {
        // Gone from the screen now: a frame due before the deferred delete (the window's first,
        // when start-up ends before it is painted) shows the next view instead of this one.
        current_->hide();
        layout()->removeWidget(current_);
        current_->deleteLater();
        // Its window listener goes now, not when the deferred delete runs.
        if (auto* scaffold = qobject_cast<StartupScaffold*>(current_))
            windowManager_.removeListener(scaffold);
    }
    current_ = view;
    showing_ = next;
    shownOnce_ = true;
    layout()->addWidget(view);
    // A layout shows a widget added to a shown parent only a turn later.
    if (isVisible()) {
        view->show();
        settleLayouts(view);
    }
}

} // namespace korvane
