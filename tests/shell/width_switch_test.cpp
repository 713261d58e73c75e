#include "shell/load_page/width_switch.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

using namespace korvane;

// However the narrow child comes to be built (once the switch has painted, or when a narrow
// width asks for it first), each child is built once and exactly the one for the width shows.
TEST(WidthSwitch, EachChildIsBuiltOnceAndTheOneForTheWidthShows)
{
    std::map<bool, int> builds;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* widths = new WidthSwitch(
        400, [&](bool wide, QWidget* parent) -> QWidget* {
            ++builds[wide];
            return new QLabel(wide ? "wide" : "narrow", parent);
        },
        &window);
    layout->addWidget(widths);
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto shown = [&] { return qobject_cast<QLabel*>(widths->child()); };

    ASSERT_TRUE(QTest::qWaitFor([&] { return !widths->wide(); }));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->text(), "narrow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown()->isVisible(); }));

    window.resize(500, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widths->wide(); }));
    EXPECT_EQ(shown()->text(), "wide");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown()->isVisible(); }));
    QCoreApplication::sendPostedEvents();
    for (auto* label : widths->findChildren<QLabel*>())
        EXPECT_EQ(label->isVisible(), label == shown()) << label->text().toStdString();

    window.resize(350, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widths->wide(); }));
    EXPECT_TRUE(widths->findChild<QLabel*>() && shown()->isVisible());
    EXPECT_EQ(builds[true], 1);
    EXPECT_EQ(builds[false], 1);
}
