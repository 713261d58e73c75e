#pragma once

#include "ui/built_ahead.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace korvane {

class AppRouter;
class ProviderContainer;
struct AppRoute;

// Shows the router's current page inside the shell route's frame. A kept page is built once and
// shown again later; the others are built on each visit. After the first frame the kept pages not
// visited yet are built hidden and readied for their first show, in slices of the event loop's
// turns, so that a first visit only shows its page.
class RouterView : public QWidget {
    Q_OBJECT

public:
    RouterView(ProviderContainer& container, QWidget* parent = nullptr);

    QWidget* page() const { return page_; }
    QWidget* pageHost() const { return pageHost_; }
    // The next page change shows its page in a turn of its own while the window holds its frames
    // (a load's end: showing the keymap page's widgets was a third of its last turn).
    void showNextPageInATurnOfItsOwn() { nextShowInOwnTurn_ = true; }

private:
    void showLocation();
    bool prebuildStep();
    QWidget* pageFor(const AppRoute* route, bool hidden = false);
    void leave(QWidget* page);

    ProviderContainer& container_;
    AppRouter& router_;
    QWidget* pageHost_;
    QWidget* page_ = nullptr;
    const AppRoute* route_ = nullptr;
    std::map<const AppRoute*, QWidget*> kept_;
    // The kept page being built ahead, hidden until its visit, and how far it has been prepared.
    QPointer<QWidget> prebuilt_;
    bool nextShowInOwnTurn_ = false;
    FirstShowPart prebuiltNext_ = FirstShowPart::polish;
};

} // namespace korvane
