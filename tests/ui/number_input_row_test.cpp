/*
 * Tests a row that pairs a slider with a text box for one whole number, within the bounds 5 and 60
 * that the clamping cases show. Text is submitted by Return or by a press elsewhere in the window;
 * it is clamped, written back and reported through the callback, and an empty box restores the
 * current value without reporting. Moving the slider reports at once and rewrites the text. Row
 * builds the widget, shows it and records every reported value in order.
 */
#include "ui/number_input_row.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using korvane::NumberInputRow;

namespace {

struct Row {
    // The default options start the row at 10. The callback captures this, so a Row is only ever
    // built in place. Because reported is declared before widget, the vector already exists if the
    // widget reports while it is being built.
    explicit Row(NumberInputRow::Options options = {10, 5, 60, std::nullopt, false, true})
        : widget(options, [this](int value) { reported.push_back(value); })
    {
        widget.show();
    }

    void type(const QString& text)
    {
        // The box needs the focus to receive key events. Select-all and then Backspace clears the
        // old text, so the typed text replaces it and an empty string leaves the box empty.
        widget.textBox()->setFocus();
        widget.textBox()->selectAll();
        QTest::keyClick(widget.textBox(), Qt::Key_Backspace);
        QTest::keyClicks(widget.textBox(), text);
    }
    void enter() { QTest::keyClick(widget.textBox(), Qt::Key_Return); }

    std::vector<int> reported;
    NumberInputRow widget;
};

} // namespace

TEST(NumberInputRow, SubmitClampsRestoresOrReports)
{
    struct Case {
        QString typed;
        QString textAfter;
        std::vector<int> reported;
    };
    // The cases are: 3 is raised to 5; twenty nines, too large for an int, fall to 60; an empty
    // box restores 10 and reports nothing; an unchanged 10 is still reported; 61 falls to 60;
    // leading zeros are dropped, so 0005 gives 5.
    const Case cases[] = {
        {"3", "5", {5}},
        {QString(20, '9'), "60", {60}},
        {"", "10", {}},
        {"10", "10", {10}},
        {"60", "60", {60}},
        {"61", "60", {60}},
        {"0005", "5", {5}},
        {"42", "42", {42}},
    };
    for (const auto& c : cases) {
        Row row;
        row.type(c.typed);
        row.enter();
        EXPECT_EQ(row.widget.textBox()->text(), c.textAfter) << c.typed.toStdString();
        EXPECT_EQ(row.reported, c.reported) << c.typed.toStdString();
    }
}

TEST(NumberInputRow, LettersAreNotAccepted)
{
    Row row;
    row.type("a1b2-");
    EXPECT_EQ(row.widget.textBox()->text(), "12");
    // The limit of 32 characters still lets the twenty nines of the overflow case through.
    EXPECT_EQ(row.widget.textBox()->maxLength(), 32);
}

TEST(NumberInputRow, PressOutsideSubmitsAndTakesFocusAway)
{
    QWidget window;
    std::vector<int> reported;
    auto* row = new NumberInputRow(
        {10, 5, 60, std::nullopt, false, false}, [&](int v) { reported.push_back(v); }, &window);
    auto* elsewhere = new QWidget(&window);
    elsewhere->setGeometry(0, 100, 200, 50);
    row->setGeometry(0, 0, 200, 40);
    window.resize(200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    row->textBox()->setFocus();
    // Nothing is selected, so the keystroke joins the existing 10 instead of replacing it.
    QTest::keyClicks(row->textBox(), "7");
    QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(reported, std::vector<int>{60}); // "107" clamps to 60
    EXPECT_FALSE(row->textBox()->hasFocus());
}

TEST(NumberInputRow, SliderReportsTheWholeNumberBelowItsPosition)
{
    Row row;
    // 12.7 lies between 12 and 13 and is floored to 12, which is both reported and shown.
    row.widget.slideTo(12.7);
    EXPECT_EQ(row.reported, std::vector<int>{12});
    EXPECT_EQ(row.widget.textBox()->text(), "12");

    row.widget.slider()->setValue(row.widget.slider()->maximum());
    EXPECT_EQ(row.reported.back(), 60);
}

TEST(NumberInputRow, SliderWithDivisionsStepsEvenly)
{
    // With 4 divisions over 0 to 100 the slider runs 0 to 4, and each step is worth 25, so
    // position 3 reports 3 * 25 = 75.
    Row row({10, 0, 100, 4, false, true});
    EXPECT_EQ(row.widget.slider()->maximum(), 4);
    row.widget.slider()->setValue(3);
    EXPECT_EQ(row.reported, std::vector<int>{75});
}

TEST(NumberInputRow, DisabledNeitherSlidesNorEdits)
{
    Row row({10, 5, 60, std::nullopt, true, true});
    EXPECT_FALSE(row.widget.slider()->isEnabled());
    EXPECT_TRUE(row.widget.textBox()->isReadOnly());
    row.widget.textBox()->setFocus();
    QTest::keyClicks(row.widget.textBox(), "3");
    EXPECT_EQ(row.widget.textBox()->text(), "10");
    row.widget.slideTo(20);
    EXPECT_TRUE(row.reported.empty());
}

TEST(NumberInputRow, NewValueFromElsewhereShowsAtOnce)
{
    Row row;
    row.widget.setValue(33);
    EXPECT_EQ(row.widget.textBox()->text(), "33");
    EXPECT_TRUE(row.reported.empty());
    // The empty submit falls back to 33 and not to the starting 10, so setValue changed the value
    // that is restored, not only the text.
    row.type("");
    row.enter();
    EXPECT_EQ(row.widget.textBox()->text(), "33");
}
