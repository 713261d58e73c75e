#include <QApplication>
#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

// The host owns the process and hands control to the application library.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLibrary library(QCoreApplication::applicationDirPath() + "/" + KORVANE_APP_LIBRARY);
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(library.resolve("korvaneAppMain"));
    if (!entry) {
        std::fprintf(stderr, "Cannot load the application library: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    return entry(argc, argv);
}
