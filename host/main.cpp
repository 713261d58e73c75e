#include "app_delegate.h"
#include "app_view_controller.h"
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
    // The view controller has said why; without the library no window would ever show or end the process.
    if (!window.viewController()->libraryLoaded())
        return EXIT_FAILURE;
    std::exit(application.exec());
}
