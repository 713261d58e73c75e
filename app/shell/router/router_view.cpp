#include "router_view.h"

#include "shell/router/app_router.h"
#include "state/provider_container.h"
#include "ui/first_frame.h"
#include "ui/ui_slices.h"

#include <QVBoxLayout>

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

QWidget* RouterView::pageFor(const AppRoute* route)
{
    if (route && route->keepPage) {
        if (auto found = kept_.find(route); found != kept_.end())
            return found->second;
    }
    QWidget* page = route && route->page ? route->page(container_, pageHost_) : new QWidget(pageHost_);
    page->setObjectName(route ? route->name : "UnknownRoute");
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
    if (route && route->leave)
        route->leave(container_);
}

// A step a slice: build a kept page hidden; show it once outside the visible area, where nothing
// paints it, so that its first visit finds it polished and laid out; hide it again; the next page.
bool RouterView::prebuildStep()
{
    QWidget* page = prebuilt_;
    if (!page) {
        for (const AppRoute& route : router_.routes()) {
            if (!route.keepPage || !route.page || kept_.count(&route))
                continue;
            prebuilt_ = pageFor(&route);
            prebuiltShown_ = false;
            // Hidden explicitly: a widget added to a shown layout would show itself.
            prebuilt_->hide();
            return false;
        }
        return true;
    }
    if (!prebuiltShown_) {
        if (page == page_) {
            // Visited meanwhile: it is shown for real.
            prebuilt_ = nullptr;
            return false;
        }
        pageHost_->layout()->removeWidget(page);
        page->setGeometry(pageHost_->contentsRect().translated(pageHost_->width(), 0));
        page->show();
        prebuiltShown_ = true;
        return false;
    }
    // A page visited meanwhile stays shown, back in its place.
    if (page != page_)
        page->hide();
    pageHost_->layout()->addWidget(page);
    prebuilt_ = nullptr;
    return false;
}

void RouterView::showLocation()
{
    const AppRoute* route = router_.route(router_.location());
    if (page_ && route == route_ && kept_.count(route))
        return;
    // Built before the old page goes, as before: a page that watches what the old one watched
    // finds it still there.
    QWidget* next = pageFor(route);
    if (page_ && page_ != next)
        leave(page_);
    page_ = next;
    route_ = route;
    page_->show();
}

} // namespace korvane
