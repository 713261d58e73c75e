/*
 * Shows a modal dialog that starts an update check when built and moves once from running to
 * failed or succeeded. The constructor puts a body column above a button row, fills them with a
 * progress ring and a closing cancel button, and races the check's callback against a single-shot
 * timer. Whichever arrives while phase_ is still running rebuilds both rows through clearBody and
 * addButton. A late callback is ignored through a QPointer and the phase check.
 */
#include "shell/update/update_check_dialog.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/update/update_check.h"
#include "shell/update/update_check_error.h"
#include "shell/update/update_check_result_view.h"
#include "shell/update/update_check_texts.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"
#include "ui/progress_ring.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace korvane {

namespace {

// Only an UpdateCheckError of kind timeout gives true; any other exception, of any type, gets the
// generic retry text.
bool isTimeout(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const UpdateCheckError& e) {
        return e.isTimeout();
    } catch (...) {
        return false;
    }
}

} // namespace

UpdateCheckDialog::UpdateCheckDialog(QWidget* parent, UpdateCheck& updateCheck, UrlLauncher& launcher,
    std::chrono::milliseconds timeout)
    : ContentDialog(parent, 368, 756)
    , launcher_(launcher)
{
    setObjectName("updateCheckDialog");
    setTitle(text(globalTranslations().updateCheck().dialog().title()));
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    body_ = new QVBoxLayout;
    // The body gets stretch 1, so it takes the spare height and the button row stays at the
    // bottom.
    column->addLayout(body_, 1);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    column->addLayout(buttons_);
    setContent(panel);

    auto* box = new QWidget;
    box->setFixedSize(120, 64);
    auto* ring = new ProgressRing(box);
    ring->setObjectName("progressRing");
    (new QVBoxLayout(box))->addWidget(ring, 0, Qt::AlignCenter);
    body_->addWidget(box, 0, Qt::AlignHCenter);
    // While running, the only button is a plain cancel that rejects the dialog; the check itself
    // goes on.
    addButton(text(globalTranslations().common().widget().cancel()), false, true);

    // Only the first of the answer and the time-out counts; the other finds the dialog decided.
    QPointer<UpdateCheckDialog> self(this);
    // Shared so that the timer lambda, created first, sees the cancel call assigned after check()
    // returns; until then it is empty and is not called.
    auto endRequest = std::make_shared<std::function<void()>>();
    QTimer::singleShot(timeout, this, [this, endRequest] {
        if (phase_ != Phase::running)
            return;
        // phase_ becomes failed before the request is ended, so a failure callback caused by
        // ending it finds the dialog decided and returns.
        showFailure(true);
        // The limit ends the download too, so nothing keeps arriving after the user was told.
        if (*endRequest)
            (*endRequest)();
    });
    *endRequest = updateCheck.check([self](const std::optional<UpdateCheckResult>& value, std::exception_ptr error) {
        // self is null once the dialog has been deleted on close, since closing does not stop the
        // check.
        if (!self || self->phase_ != Phase::running)
            return;
        if (value)
            self->showResult(*value);
        else
            self->showFailure(isTimeout(error));
    });
}

void UpdateCheckDialog::showFailure(bool timeout)
{
    phase_ = Phase::failed;
    // Removes the ring and the running cancel button before the message and a new button go in.
    clearBody();
    auto* message = new QLabel(updateCheckErrorText(timeout));
    message->setObjectName("errorText");
    message->setWordWrap(true);
    body_->addWidget(message);
    // Here cancel is the accent, default button, so Enter closes the dialog.
    addButton(text(globalTranslations().common().widget().cancel()), true, true);
}

void UpdateCheckDialog::showResult(const UpdateCheckResult& result)
{
    phase_ = Phase::succeeded;
    clearBody();
    body_->addWidget(new UpdateCheckResultView(result));
    addButton(text(globalTranslations().common().widget().cancel()), false, true);
    // The download button is the default but does not close the dialog.
    QPushButton* download = addButton(text(globalTranslations().updateCheck().dialog().downloadButton()), true, false);
    download->setObjectName("downloadButton");
    // The address is copied into the lambda, so a click does not depend on `result` outliving this
    // call; openHttpsUrl refuses any address that is not https.
    connect(download, &QPushButton::clicked, this,
        [this, url = QString::fromStdString(result.tool.downloadUrl)] { openHttpsUrl(launcher_, url); });
}

void UpdateCheckDialog::clearBody()
{
    for (QLayout* layout : {static_cast<QLayout*>(body_), static_cast<QLayout*>(buttons_)}) {
        // takeAt(0) returns null once the layout is empty; spacer items have no widget, and
        // deleting a null widget pointer does nothing. Deleting the box also deletes the ring it
        // parents.
        while (QLayoutItem* item = layout->takeAt(0)) {
            // Never called from one of these widgets' own handlers, so they can go at once.
            delete item->widget();
            delete item;
        }
    }
}

QPushButton* UpdateCheckDialog::addButton(const QString& label, bool accent, bool closes)
{
    auto* button = new QPushButton(label);
    if (accent) {
        button->setDefault(true);
        button->setStyleSheet(filledButtonStyleSheet());
        button->setProperty("accent", true);
    }
    if (closes)
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
    // One row, one height: the filled button's padding would leave a standard one lower.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Stretch 1 gives each button in the row an equal share of the width.
    buttons_->addWidget(button, 1);
    return button;
}

UpdateCheckDialog* showUpdateCheckDialog(QWidget* parent, ProviderContainer& container)
{
    // The root window, so that the dialog covers the whole application.
    QWidget* root = parent ? parent->window() : nullptr;
    auto* dialog = new UpdateCheckDialog(root, container.read<UpdateCheck>(), container.read<UrlLauncher>());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once, so the caller gets the dialog
    // while the check runs.
    dialog->open();
    return dialog;
}

} // namespace korvane
