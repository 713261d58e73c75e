#include "ui/input_method_ahead.h"
#include "ui/ui_slices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#ifdef KORVANE_QPA_INPUT_CONTEXT
#include <qpa/qplatforminputcontext.h>
#endif

#include <gtest/gtest.h>

#include <vector>

using namespace korvane;

#ifdef KORVANE_QPA_INPUT_CONTEXT

namespace {

// An input method that keeps the keys handed to it.
class RecordingInputContext : public QPlatformInputContext {
public:
    explicit RecordingInputContext(const QString& name) { setObjectName(name); }

    bool filterEvent(const QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            presses.push_back(static_cast<const QKeyEvent*>(event)->key());
        return false;
    }

    std::vector<int> presses;
};

// Whether the slices given before now have run: a slice given now runs after them.
bool slicesBeforeRan()
{
    auto ran = std::make_shared<bool>(false);
    QObject context;
    runInSlices(&context, [ran](std::chrono::microseconds) { return *ran = true; });
    return QTest::qWaitFor([&] { return *ran; }, 20000);
}

} // namespace

// The compose method reads its table at the first key into a text field, in that key's turn: it
// gets a Shift press once a text field has the focus, in a later turn, once. Another method would
// take the press as the user's and gets none; neither does one while a button has the focus.
TEST(InputMethodAhead, TheComposeMethodGetsAShiftPressOnceATextFieldHasTheFocusAndOnlyOnce)
{
    prepareInputMethodAhead();
    struct Case {
        QString method;
        std::vector<int> presses;
    };
    for (const Case& c : {Case{"QComposeInputContext", {Qt::Key_Shift}}, Case{"QIBusPlatformInputContext", {}}}) {
        SCOPED_TRACE(c.method.toStdString());
        RecordingInputContext method(c.method);
        setInputMethodForPreparing(&method);
        QWidget window;
        auto* button = new QPushButton("button", &window);
        auto* field = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        button->setFocus();
        ASSERT_TRUE(slicesBeforeRan());
        EXPECT_TRUE(method.presses.empty()) << "a button takes no text";

        field->setFocus();
        EXPECT_TRUE(method.presses.empty()) << "in the turn of the focus";
        ASSERT_TRUE(slicesBeforeRan());
        EXPECT_EQ(method.presses, c.presses);

        other->setFocus();
        field->setFocus();
        ASSERT_TRUE(slicesBeforeRan());
        EXPECT_EQ(method.presses, c.presses) << "prepared once";
        setInputMethodForPreparing(nullptr);
    }
}

#else

TEST(InputMethodAhead, TheComposeMethodGetsAShiftPressOnceATextFieldHasTheFocusAndOnlyOnce)
{
    GTEST_SKIP() << "built without Qt's platform headers: the input method is prepared at the first key";
}

#endif
