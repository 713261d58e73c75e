#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace korvane {

// The one owner of a window's frames: every update request posted to the window passes here.
// Holds keep them back; the regions made dirty meanwhile gather in the backing store and the
// frame that paints them comes when the last hold ends. See app/ui/FRAME_TIME.md.
class WindowFrames : public QObject {
public:
    // Made on first use, a child of `window`.
    static WindowFrames& of(QWidget* window);
    // The window's owner when it has one (none is made).
    static WindowFrames* find(QWidget* window);

    // Whether a hold lets frames through while an event loop runs inside the code that holds it
    // (a question asked with exec()): held across such a loop, the window would not show it.
    enum class NestedLoops { letThrough,
        keepHeld };

    // `holder` holds the frames from now on; a second hold of the same holder is one hold.
    void hold(const QObject* holder, NestedLoops nested);

    // Paints the frame held meanwhile; `requested`: an update was asked for while held.
    using Painter = std::function<void(bool requested)>;
    // Ends `holder`'s hold. `paint` runs once no hold keeps frames back: now, or when the last one
    // ends (its frame would otherwise paint what the others hold back). A release of no hold is
    // nothing.
    void release(const QObject* holder, Painter paint);

    bool held() const { return !holds_.empty(); }
    bool heldBy(const QObject* holder) const;

    // Paints the window now, whatever holds are on: for a frame that must be painted in this
    // very turn (an expose paints the window at once anyway).
    void paintNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFrames(QWidget* window);
    bool keepsBack() const;

    struct Hold {
        const QObject* holder;
        int loopLevel;
        NestedLoops nested;
    };

    QWidget* window_;
    std::vector<Hold> holds_;
    // The painters of holds that ended while others were on, in the order they ended.
    std::vector<Painter> waiting_;
    bool requested_ = false;
    bool painting_ = false;
};

} // namespace korvane
