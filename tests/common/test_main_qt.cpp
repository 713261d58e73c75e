#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
