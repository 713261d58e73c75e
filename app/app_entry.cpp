#include "log/app_log_hooks.h"
#include "shell/app_main.h"

#include <exception>

class QObject;

// Entry of the application library: the host's embedder calls it once its plug-ins are registered.
extern "C" __attribute__((visibility("default"))) void korvaneAppMain(QObject* engine)
{
    korvane::appMain(engine);
}

// The host's event dispatch hands over exceptions that nothing caught.
extern "C" __attribute__((visibility("default"))) void korvaneAppUncaughtException(const std::exception_ptr* error)
{
    korvane::logUncaughtException(error ? *error : std::exception_ptr());
}
