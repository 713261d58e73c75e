/*
 * Asks the user before the application quits and keeps close requests from overlapping.
 * handleWindowClose sets one process-wide flag and asks through quitConfirmDialog only while close
 * prevention is on and the context widget still exists. It clears the flag on return and on
 * exception, and windowCloseInProgress reports the flag. A queued scripted answer replaces the
 * dialog but still records the question text.
 */
#include "shell/navigation/quit_confirm_dialog.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/window/window_manager.h"
#include "ui/content_dialog.h"
#include "ui/ui_texts.h"

#include <QLabel>
#include <QPointer>

namespace korvane {

namespace {

bool& closeGuard()
{
    // A single static flag for the whole process, so a second close request is ignored while the
    // first is being asked.
    static bool asking = false;
    return asking;
}

} // namespace

bool windowCloseInProgress()
{
    return closeGuard();
}

void quitConfirmDialog(QWidget* context, WindowManager& windowManager)
{
    const auto& texts = globalTranslations().common().widget();
    const QString content = text(texts.appQuit().content());
    bool yes = false;
    // A scripted answer skips the dialog, yet the question is still pushed so it can be checked
    // afterwards.
    if (auto scripted = DialogScript::takeAnswer()) {
        DialogScript::asked().push_back(content);
        yes = *scripted;
    } else {
        ContentDialog dialog(context, 368, 756);
        dialog.setObjectName("quitConfirmDialog");
        dialog.setTitle(text(texts.appQuit().title()));
        auto* label = new QLabel(content);
        label->setWordWrap(true);
        dialog.setContent(label);
        dialog.addAction(text(texts.yes()), true, QDialog::Accepted);
        dialog.addAction(text(texts.cancel()), false, QDialog::Rejected);
        yes = dialog.exec() == QDialog::Accepted;
    }
    if (yes)
        windowManager.destroy([] { processExit()(0); });
}

void handleWindowClose(QWidget* context, WindowManager& windowManager)
{
    if (closeGuard())
        return;
    closeGuard() = true;
    try {
        QPointer<QWidget> mounted(context);
        if (windowManager.isPreventClose() && mounted)
            quitConfirmDialog(mounted, windowManager);
    } catch (...) {
        // Cleared before rethrowing, or a failed question would leave every later close request
        // ignored.
        closeGuard() = false;
        throw;
    }
    closeGuard() = false;
}

} // namespace korvane
