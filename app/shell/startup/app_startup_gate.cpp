#include "app_startup_gate.h"

#include "shell/startup/app_startup.h"
#include "shell/startup/app_startup_views.h"
#include "shell/startup/startup_scaffold.h"
#include "state/provider_container.h"

#include <QVBoxLayout>

namespace korvane {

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
    rebuild();
}

void AppStartupGate::rebuild()
{
    Showing next = startup_.status() == AppStartup::Status::done     ? Showing::loaded
        : startup_.status() == AppStartup::Status::failed             ? Showing::error
                                                                      : Showing::loading;
    // Done is final: the root application is never rebuilt by the gate.
    if (shownOnce_ && (showing_ == Showing::loaded || (next == showing_ && next == Showing::loading)))
        return;

    QWidget* view = nullptr;
    if (next == Showing::loaded) {
        view = onLoaded_ ? onLoaded_(this) : new QWidget(this);
    } else if (next == Showing::error) {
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
    if (isVisible())
        view->show();
}

} // namespace korvane
