#pragma once

#include <QWidget>

#include <map>

namespace korvane {

class AppRouter;
class ProviderContainer;
struct AppRoute;

// Shows the router's current page inside the shell route's frame. Kept pages are built on their
// first visit and shown again later; the others are built on each visit.
class RouterView : public QWidget {
    Q_OBJECT

public:
    RouterView(ProviderContainer& container, QWidget* parent = nullptr);

    QWidget* page() const { return page_; }
    QWidget* pageHost() const { return pageHost_; }

private:
    void showLocation();
    QWidget* pageFor(const AppRoute* route);
    void leave(QWidget* page);

    ProviderContainer& container_;
    AppRouter& router_;
    QWidget* pageHost_;
    QWidget* page_ = nullptr;
    const AppRoute* route_ = nullptr;
    std::map<const AppRoute*, QWidget*> kept_;
};

} // namespace korvane
