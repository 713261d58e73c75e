#include "app_delegate.h"
#include "host_application.h"
#include "main_window.h"

#include <cstdlib>

// The host owns the process, the event loop and the window; the application library decides
// everything else, including when the process ends.
int main(int argc, char** argv)
{
    korvane::host::HostApplication application(argc, argv);
    korvane::host::AppDelegate delegate;
    korvane::host::MainWindow window;
    window.awakeFromNib();
    std::exit(application.exec());
}
