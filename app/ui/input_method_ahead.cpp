/*
 * When a text-taking object first gets the focus, a queued slice feeds the platform's compose
 * input context a Shift press, so its table is read before the user's first key.
 * prepareInputMethodAhead connects once to focus changes, and the slot hands prepare to
 * runInSlices. prepare sets the settled flag, so this happens at most once until
 * setInputMethodForPreparing clears the flag. Without KORVANE_QPA_INPUT_CONTEXT nothing is
 * installed.
 */
#include "ui/input_method_ahead.h"

#include "ui/ui_slices.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QVariant>

#include <chrono>

#ifdef KORVANE_QPA_INPUT_CONTEXT
#include <private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#endif

namespace korvane {

namespace {

QPlatformInputContext*& chosenContext()
{
    static QPlatformInputContext* context = nullptr;
    return context;
}

// Once prepared, or found to be another method, nothing more is done.
bool& settled()
{
    static bool done = false;
    return done;
}

#ifdef KORVANE_QPA_INPUT_CONTEXT
// A context set by setInputMethodForPreparing wins; otherwise the platform integration's context
// is used, or null when there is no integration.
QPlatformInputContext* inputContext()
{
    if (chosenContext())
        return chosenContext();
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->inputContext() : nullptr;
}

bool takesText(QObject* object)
{
    if (!object)
        return false;
    // Asks the object itself whether it accepts input method text; an object that does not answer
    // leaves the value invalid, which converts to false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

void prepare()
{
    if (settled() || !takesText(QGuiApplication::focusObject()))
        return;
    QPlatformInputContext* context = inputContext();
    // The flag is set before the name check, so a context of another kind, or none, is not probed
    // again at every focus change.
    settled() = true;
    if (!context || context->objectName() != QLatin1String("QComposeInputContext"))
        return;
    // Shift_L: a modifier, which the compose state ignores.
    constexpr quint32 shiftKeysym = 0xffe1;
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 0, shiftKeysym, 0);
    context->filterEvent(&shift);
}
#endif

} // namespace

void prepareInputMethodAhead()
{
#ifdef KORVANE_QPA_INPUT_CONTEXT
    static bool installed = false;
    // Before the application exists, qGuiApp is null and nothing is marked installed, so a later
    // call can still connect.
    if (installed || !qGuiApp)
        return;
    installed = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, [](QObject* focus) {
        // Checked here too, so that once settled, focus changes queue no further slices.
        if (settled() || !takesText(focus))
            return;
        runInSlices(qGuiApp, [](std::chrono::microseconds) {
            prepare();
            return true;
        });
    });
#endif
}

void setInputMethodForPreparing(QPlatformInputContext* context)
{
    // Clearing settled lets the next text-field focus prepare the new context; null makes
    // inputContext fall back to the platform's.
    chosenContext() = context;
    settled() = false;
}

} // namespace korvane
