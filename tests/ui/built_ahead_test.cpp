#include "ui/built_ahead.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace korvane;

namespace {

// Logs the geometry events it gets; on a resize it gives its child a size of its own, as a cap
// sizes its face.
class Logged : public QWidget {
public:
    explicit Logged(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    QWidget* sized = nullptr;
    std::vector<QSize> resizes;
    int moves = 0;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        resizes.push_back(event->size());
        if (sized)
            sized->setGeometry(QRect(QPoint(1, 1), event->size() - QSize(2, 2)));
    }
    void moveEvent(QMoveEvent*) override { ++moves; }
};

} // namespace

// A hidden tree gets the geometry events its show would send, parents first, and the show sends none.
TEST(SendPendingGeometryEvents, AHiddenTreeIsLaidOutOnceAndItsShowSendsNoMore)
{
    QWidget window;
    auto* cell = new Logged(&window);
    auto* cap = new Logged(cell);
    auto* face = new Logged(cap);
    cell->sized = cap;
    cap->sized = face;
    window.hide();
    cell->setGeometry(10, 10, 50, 40);

    sendPendingGeometryEvents(cell);
    EXPECT_EQ(cell->resizes, std::vector<QSize>{QSize(50, 40)});
    EXPECT_EQ(cap->resizes, std::vector<QSize>{QSize(48, 38)});
    EXPECT_EQ(face->resizes, std::vector<QSize>{QSize(46, 36)}) << "the size the cap gave it, in the same call";
    EXPECT_EQ(cell->moves, 1);
    EXPECT_EQ(face->moves, 1);

    window.show();
    EXPECT_EQ(cell->resizes.size(), 1u);
    EXPECT_EQ(cap->resizes.size(), 1u);
    EXPECT_EQ(face->resizes.size(), 1u);
    EXPECT_EQ(cell->moves, 1);

    // Shown, a widget gets its events as they happen; there is nothing left to send.
    cell->resize(60, 40);
    sendPendingGeometryEvents(cell);
    EXPECT_EQ(cell->resizes, (std::vector<QSize>{QSize(50, 40), QSize(60, 40)}));
    EXPECT_EQ(face->resizes.back(), QSize(56, 36));
}

// Readied whole, a hidden page is polished and laid out at the size it was given, as its show would
// leave it: its layout placed the widgets, their own layouts placed theirs, and the show lays out
// nothing more. A child hidden on its own is left to the show that shows it.
TEST(ReadyForFirstShow, AHiddenPageIsPolishedAndLaidOutAndAHiddenChildIsLeft)
{
    QWidget window;
    auto* page = new QWidget(&window);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new Logged;
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("a text");
    rowLayout->addWidget(label);
    layout->addWidget(row);
    auto* hiddenAlone = new Logged;
    layout->addWidget(hiddenAlone);
    hiddenAlone->hide();
    page->hide();
    page->setGeometry(0, 0, 200, 100);

    readyForFirstShow(page);
    EXPECT_TRUE(label->testAttribute(Qt::WA_WState_Polished));
    EXPECT_EQ(row->resizes, std::vector<QSize>{QSize(200, 100)});
    EXPECT_EQ(label->geometry(), QRect(0, 0, 200, 100)) << "the row's layout ran at the size the page's gave it";
    EXPECT_TRUE(hiddenAlone->resizes.empty());
    EXPECT_FALSE(page->isVisible());

    window.show();
    page->show();
    EXPECT_EQ(row->resizes.size(), 1u) << "its show had nothing left to send";
    EXPECT_EQ(label->geometry(), QRect(0, 0, 200, 100));
}
