/*
 * Keeps the router's location and a history stack over a fixed route table. push adds an entry, go
 * replaces the top one, and pop removes it; each change emits changed. A path not in the table is
 * logged and changes nothing.
 */
#include "app_router.h"

#include "log/app_logger.h"
#include "state/provider_container.h"

namespace korvane {

AppRouter::AppRouter(ProviderContainer& container)
    : AppRouter(container, appRoutes())
{
}

AppRouter::AppRouter(ProviderContainer& container, std::vector<AppRoute> routes)
    : container_(container)
    , routes_(std::move(routes))
    , history_{"/"}
    , location_("/")
{
}

const AppRoute* AppRouter::route(const QString& path) const
{
    for (const auto& route : routes_) {
        if (route.path == path)
            return &route;
    }
    return nullptr;
}

bool AppRouter::known(const QString& path) const
{
    if (route(path))
        return true;
    appLogger().warning("No route for " + path.toStdString());
    return false;
}

void AppRouter::push(const QString& path)
{
    if (!known(path))
        return;
    history_.push_back(path);
    location_ = path;
    emit changed();
}

void AppRouter::go(const QString& path)
{
    if (!known(path))
        return;
    // history_ starts as {"/"} and pop never removes the last entry, so back() always exists;
    // push("/settings") then go("/edit/keymap") leaves {"/", "/edit/keymap"}.
    history_.back() = path;
    location_ = path;
    emit changed();
}

void AppRouter::pop()
{
    if (!canPop())
        return;
    history_.pop_back();
    location_ = history_.back();
    emit changed();
}

} // namespace korvane
