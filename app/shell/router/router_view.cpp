#include "router_view.h"

#include "shell/router/app_router.h"
#include "state/provider_container.h"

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
}

void RouterView::showLocation()
{
    const AppRoute* route = router_.route(router_.location());
    QWidget* next = route && route->page ? route->page(container_, pageHost_) : new QWidget(pageHost_);
    next->setObjectName(route ? route->name : "UnknownRoute");
    if (page_) {
        pageHost_->layout()->removeWidget(page_);
        page_->deleteLater();
    }
    page_ = next;
    pageHost_->layout()->addWidget(page_);
}

} // namespace korvane
