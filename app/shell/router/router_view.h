#pragma once

#include <QWidget>

namespace korvane {

class AppRouter;
class ProviderContainer;

// Shows the router's current page inside the shell route's frame.
class RouterView : public QWidget {
    Q_OBJECT

public:
    RouterView(ProviderContainer& container, QWidget* parent = nullptr);

    QWidget* page() const { return page_; }
    QWidget* pageHost() const { return pageHost_; }

private:
    void showLocation();

    ProviderContainer& container_;
    AppRouter& router_;
    QWidget* pageHost_;
    QWidget* page_ = nullptr;
};

} // namespace korvane
