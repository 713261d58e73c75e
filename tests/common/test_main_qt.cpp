#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef KORVANE_TEST_FRESH_UI
#include "ui/content_dialog.h"
#include "ui/first_frame.h"
#include "ui/theme_palette.h"
#include "ui/ui_slices.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

namespace {

// Each test starts from the UI layer's process-wide state as a process of its own has it (CTest
// runs every test in one), whichever tests ran before it here: no first frame painted yet, no
// slices left, the initial theme, no texts resolver, no scripted answers.
class FreshUiState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        korvane::resetFirstFrameForTests();
        korvane::resetSlicesForTests();
        korvane::UiTheme::current().resetForTests();
        korvane::resetThemePalette();
        korvane::forgetSystemPalette();
        korvane::setUiTextResolver({});
        korvane::DialogScript::clear();
    }
};

} // namespace
#endif

// Widget tests need a QApplication; offscreen keeps them runnable without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of this process's own: the keyboard's lock file lives there, so tests
    // running side by side, and a copy of the program the developer has open, never share it.
    // Helper processes a test starts inherit it, and share the lock with the test.
    QTemporaryDir runtimeDir;
    if (!runtimeDir.isValid()) {
        qCritical("No temporary runtime folder: %s", qPrintable(runtimeDir.errorString()));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef KORVANE_TEST_FRESH_UI
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUiState);
#endif
    return RUN_ALL_TESTS();
}
