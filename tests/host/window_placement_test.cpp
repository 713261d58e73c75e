/*
 * Checks windowFrameOnScreen against a table of available screen areas, with the same wanted size
 * of 1300x890 and minimum of 400x700 in every row.
 */
#include "window_placement.h"

#include <gtest/gtest.h>

using korvane::host::windowFrameOnScreen;

namespace {

const QSize wanted(1300, 890);
const QSize minimum(400, 700);

struct Placement {
    const char* screen;
    QRect available;
    QRect frame;
};

} // namespace

TEST(WindowPlacement, FitsTheAvailableAreaCentredWithTheTitleRowOnScreen)
{
    // For example, in the top-panel row, x is (1920-1300)/2 = 310 and y is 27 + (1053-890)/2 = 27
    // + 81 = 108. In the laptop row, x is (1366-1300)/2 = 33, and the height is cut to 768 at y 0.
    const Placement cases[] = {
        {"1600x1000: the full size, centred", {0, 0, 1600, 1000}, {150, 55, 1300, 890}},
        {"1280x800: as large as the screen", {0, 0, 1280, 800}, {0, 0, 1280, 800}},
        {"1366x768 laptop: full width, the screen's height", {0, 0, 1366, 768}, {33, 0, 1300, 768}},
        {"a top panel of 27: below it", {0, 27, 1920, 1053}, {310, 108, 1300, 890}},
        {"a panel on the left and at the bottom", {64, 0, 1216, 760}, {64, 0, 1216, 760}},
        {"a second screen to the right", {1600, 0, 1280, 800}, {1600, 0, 1280, 800}},
        {"exactly the wanted size", {0, 0, 1300, 890}, {0, 0, 1300, 890}},
        {"lower than the minimum: top on screen, the minimum height", {0, 0, 1024, 600}, {0, 0, 1024, 700}},
        {"smaller than the minimum both ways", {10, 20, 360, 640}, {10, 20, 400, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QRect frame = windowFrameOnScreen(c.available, wanted, minimum);
        EXPECT_EQ(frame, c.frame);
        // The title row (the top 32) lies on the screen in every case.
        EXPECT_TRUE(c.available.contains(QRect(frame.topLeft(), QSize(std::min(frame.width(), c.available.width()), 32))));
    }
}
