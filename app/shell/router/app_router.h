#pragma once

#include "state/notifier.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace korvane {

class ProviderContainer;

// One page route of the table: its name, its path and what builds its page. A kept page is built
// once: hidden, in the idle turns after the window's first frame, or at its first visit when that
// comes first; then it is only hidden and shown again, since its widgets follow the providers.
// A page that is not kept is disposed of when it is left.
struct AppRoute {
    const char* name;
    QString path;
    std::function<QWidget*(ProviderContainer&, QWidget* parent)> page;
    bool keepPage = true;
};

// routerProvider: the application's router. It starts at "/" and knows the page routes of the
// one shell route; navigating to a path of the table shows its page inside the shell.
class AppRouter : public Notifier {
    Q_OBJECT

public:
    static constexpr const char* providerName = "routerProvider";
    static constexpr const char* rootNavigatorKey = "routerKey";
    static constexpr const char* shellNavigatorKey = "shellKey";

    explicit AppRouter(ProviderContainer& container);
    AppRouter(ProviderContainer& container, std::vector<AppRoute> routes);

    const QString& location() const { return location_; }
    const std::vector<AppRoute>& routes() const { return routes_; }
    const AppRoute* route(const QString& path) const;

    // Pushes the path onto the history; an unknown path is logged and ignored.
    void push(const QString& path);
    // Replaces the current location (no history entry).
    void go(const QString& path);
    bool canPop() const { return history_.size() > 1; }
    void pop();

private:
    bool known(const QString& path) const;

    ProviderContainer& container_;
    std::vector<AppRoute> routes_;
    std::vector<QString> history_;
    QString location_;
};

// The route table: HomeRoute, KeymapEditorRoute, DeviceConfigRoute, KeyboardEventTestRoute,
// SettingsRoute, in this order, all inside RootShellRoute.
std::vector<AppRoute> appRoutes();

// RootShellRoute's frame around the current page: the navigation shell.
QWidget* buildRootShell(ProviderContainer& container, QWidget* pageHost, QWidget* parent);

} // namespace korvane
