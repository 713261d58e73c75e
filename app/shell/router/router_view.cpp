#include "router_view.h"

#include "shell/router/app_router.h"
#include "state/provider_container.h"
#include "ui/built_ahead.h"
#include "ui/first_frame.h"
#include "ui/frame_hold.h"
#include "ui/ui_slices.h"

#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace korvane {

RouterView::RouterView(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , router_(container.read<AppRouter>())
    , pageHost_(new QWidget)
{
    pageHost_->setObjectName(AppRouter::shellNavigatorKey);
    new QVBoxLayout(pageHost_);
    pageHost_->layout()->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildRootShell(container_, pageHost_, this));
    connect(&router_, &Notifier::changed, this, &RouterView::showLocation);
    showLocation();
    // After the first frame: the window stands before anything it does not show is built.
    afterFirstPaintOf(this, [this] {
        runInSlices(this, [this](std::chrono::microseconds) { return prebuildStep(); });
    });
}

QWidget* RouterView::pageFor(const AppRoute* route, bool hidden)
{
    if (route && route->keepPage) {
        if (auto found = kept_.find(route); found != kept_.end())
            return found->second;
    }
    QWidget* page = route && route->page ? route->page(container_, pageHost_) : new QWidget(pageHost_);
    page->setObjectName(route ? route->name : "UnknownRoute");
    if (hidden)
        page->hide();
    pageHost_->layout()->addWidget(page);
    if (route && route->keepPage)
        kept_[route] = page;
    return page;
}

void RouterView::leave(QWidget* page)
{
    const AppRoute* route = route_;
    if (route && route->keepPage && kept_.count(route)) {
        page->hide();
    } else {
        pageHost_->layout()->removeWidget(page);
        page->deleteLater();
    }
}

// A step a slice: build a kept page hidden; then ready it for its first show at the page host's
// size, one part of that a step; the next page. A page built ahead is never shown before its
// visit: shown anywhere, even outside the host's area, it counts as visible, and a frame painted
// meanwhile can hold it.
bool RouterView::prebuildStep()
{
    QWidget* page = prebuilt_;
    if (page && page == page_) {
        // Visited meanwhile: shown for real.
        prebuilt_ = nullptr;
        return false;
    }
    if (!page) {
        for (const AppRoute& route : router_.routes()) {
            if (!route.keepPage || !route.page || kept_.count(&route))
                continue;
            // Hidden before it joins the host's layout: a widget added to a shown layout shows itself.
            prebuilt_ = pageFor(&route, true);
            prebuiltNext_ = FirstShowPart::polish;
            return false;
        }
        return true;
    }
    const FirstShowPart part = prebuiltNext_;
    switch (part) {
    case FirstShowPart::polish:
        prebuiltNext_ = FirstShowPart::layout;
        break;
    case FirstShowPart::layout:
        // The host's layout passes over a hidden page: the page takes the place it will have.
        page->setGeometry(pageHost_->contentsRect());
        prebuiltNext_ = FirstShowPart::accessibility;
        break;
    case FirstShowPart::accessibility:
        prebuilt_ = nullptr;
        break;
    }
    readyForFirstShow(page, part);
    return false;
}

void RouterView::showLocation()
{
    const AppRoute* route = router_.route(router_.location());
    const bool showInOwnTurn = std::exchange(nextShowInOwnTurn_, false);
    if (page_ && route == route_ && kept_.count(route))
        return;
    // Showing a page posts an update for each of its hundreds of widgets; painted in the same
    // turn, the show and the page's frame made one turn of more than a frame. The old page's
    // frame stays until the next turn, which paints the new page whole.
    if (page_ && isVisible())
        holdFramesOverPostedWork(window());
    // Built before the old page goes, as before: a page that watches what the old one watched
    // finds it still there.
    QWidget* next = pageFor(route);
    if (page_ && page_ != next)
        leave(page_);
    page_ = next;
    route_ = route;
    if (!showInOwnTurn) {
        page_->show();
        return;
    }
    QPointer<QWidget> shown = next;
    runWhileFramesHeld(window(), [this, shown] {
        if (shown && shown == page_)
            shown->show();
    });
}

} // namespace korvane
