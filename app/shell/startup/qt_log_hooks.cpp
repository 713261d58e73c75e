/*
 * Sends Qt's own diagnostic messages into the application log without losing Qt's earlier
 * handling. installQtMessageHook puts onQtMessage in place and keeps the handler it replaces. Each
 * message goes first to that handler, then critical and fatal messages go to logToolkitError and
 * warnings to the logger; debug and info messages go no further.
 */
#include "qt_log_hooks.h"

#include "log/app_log_hooks.h"
#include "log/app_logger.h"

#include <QString>
#include <QtGlobal>

namespace korvane {

namespace {
QtMessageHandler previousHandler = nullptr;

const char* typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "QtDebugMsg";
    case QtInfoMsg:
        return "QtInfoMsg";
    case QtWarningMsg:
        return "QtWarningMsg";
    case QtCriticalMsg:
        return "QtCriticalMsg";
    case QtFatalMsg:
        return "QtFatalMsg";
    }
    return "QtMsg";
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // First as Qt shows it by default, on the console.
    if (previousHandler)
        previousHandler(type, context, message);
    std::string text = message.toStdString();
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::string form = std::string(typeName(type)) + ": " + text;
        if (context.file)
            form += " (" + std::string(context.file) + ":" + std::to_string(context.line) + ")";
        logToolkitError(text, form);
        // Qt ends the process once a fatal message's handler returns, so the log is flushed here
        // first.
        if (type == QtFatalMsg)
            appLogger().flush();
    } else if (type == QtWarningMsg) {
        appLogger().warning(text);
    }
}
} // namespace

void installQtMessageHook()
{
    static bool installed = false;
    // A second install would get onQtMessage back as the previous handler, and every message would
    // then recurse into itself.
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(onQtMessage);
}

} // namespace korvane
