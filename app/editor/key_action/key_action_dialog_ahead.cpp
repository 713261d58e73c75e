#include "editor/key_action/key_action_dialog_ahead.h"

#include "editor/drawing/keycap_box.h"
#include "editor/key_action/key_action_dialog.h"
#include "i18n/translation_registry.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/built_ahead.h"
#include "ui/ui_slices.h"
#include "ui/ui_theme.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace korvane {

namespace {

class DialogAhead : public QObject {
public:
    static DialogAhead& instance()
    {
        static QPointer<DialogAhead> ahead;
        if (!ahead)
            ahead = new DialogAhead(QCoreApplication::instance());
        return *ahead;
    }

    ~DialogAhead() override { TranslationRegistry::instance().removeListener(localeListener_); }

    void prepare(ProviderContainer& container, KeyActionDialogRequest request)
    {
        if (work_ && container_ == &container && sameRequest(request))
            return;
        drop();
        container_ = &container;
        request_ = std::move(request);
        // Built from the loaded configuration (its model, its key names): a change makes it stale.
        watches_ = {connect(&container.read<KorvaneConfigViewState>(), &Notifier::changed, this, &DialogAhead::drop)};
        for (QObject* user : {request_.owner, static_cast<QObject*>(request_.parent)})
            if (user)
                watches_.push_back(connect(user, &QObject::destroyed, this, &DialogAhead::drop));
        work_ = new QObject(this);
        runInSlices(work_, [this](std::chrono::microseconds) { return step(); });
    }

    void drop()
    {
        for (const auto& watch : watches_)
            disconnect(watch);
        watches_.clear();
        delete work_;
        work_ = nullptr;
        // Never shown: nothing points into it but this.
        if (miniMap_)
            miniMap_->deleteLater();
        if (dialog_) {
            // A child going marks its place in the window for painting, shown or not: this one
            // takes no place then, and the window is not painted again for it.
            dialog_->setGeometry(QRect());
            dialog_->deleteLater();
        }
        miniMap_ = nullptr;
        dialog_ = nullptr;
        stage_ = Stage::miniMap;
        request_ = {};
        container_ = nullptr;
    }

    const QObject* owner() const { return work_ ? request_.owner : nullptr; }

    // The prepared dialog, finished now if need be, when it was built from this request; it is then
    // the caller's.
    KeyActionDialog* take(ProviderContainer& container, const KeyActionDialogRequest& request)
    {
        if (!work_ || container_ != &container || !sameRequest(request)) {
            drop();
            return nullptr;
        }
        while (!step()) {
        }
        KeyActionDialog* taken = dialog_.data();
        dialog_ = nullptr;
        drop();
        return taken;
    }

private:
    enum class Stage { miniMap, dialog, layout, done };

    explicit DialogAhead(QObject* parent)
        : QObject(parent)
    {
        connect(&UiTheme::current(), &UiTheme::changed, this, &DialogAhead::drop);
        localeListener_ = TranslationRegistry::instance().addListener(
            [guard = QPointer<DialogAhead>(this)](AppLocale, const Translations&) {
                if (guard)
                    guard->drop();
            });
    }

    bool sameRequest(const KeyActionDialogRequest& request) const
    {
        return request.owner == request_.owner && request.slot == request_.slot && request.parent == request_.parent
            && request.filter == request_.filter && request.behavior && request_.behavior
            && sameBehavior(request.behavior, request_.behavior);
    }

    // One part a turn: the mini map, the dialog, then its polish, layout and cap faces.
    bool step()
    {
        switch (stage_) {
        case Stage::miniMap:
            miniMap_ = request_.miniMap ? request_.miniMap() : nullptr;
            stage_ = Stage::dialog;
            return false;
        case Stage::dialog:
            dialog_ = new KeyActionDialog(
                *container_, miniMap_, request_.filter, request_.behavior, request_.onChanged, request_.parent);
            miniMap_ = nullptr;
            stage_ = Stage::layout;
            return false;
        case Stage::layout:
            if (!dialog_)
                return true;
            dialog_->ensurePolished();
            layOutHidden(dialog_);
            // The mini map's and the keycaps' faces come from the cache of drawn caps.
            prepareCapsToPaint(dialog_);
            stage_ = Stage::done;
            return true;
        case Stage::done:
            return true;
        }
        return true;
    }

    ProviderContainer* container_ = nullptr;
    KeyActionDialogRequest request_;
    std::vector<QMetaObject::Connection> watches_;
    QObject* work_ = nullptr;
    Stage stage_ = Stage::miniMap;
    // Guarded: the window takes its children with it when it goes.
    QPointer<QWidget> miniMap_;
    QPointer<KeyActionDialog> dialog_;
    int localeListener_ = 0;
};

} // namespace

void prepareKeyActionDialog(ProviderContainer& container, KeyActionDialogRequest request)
{
    DialogAhead::instance().prepare(container, std::move(request));
}

void dropPreparedKeyActionDialog(const QObject* owner)
{
    DialogAhead& ahead = DialogAhead::instance();
    if (owner && ahead.owner() == owner)
        ahead.drop();
}

KeyActionDialog* showKeyActionDialog(ProviderContainer& container, KeyActionDialogRequest request)
{
    KeyActionDialog* dialog = DialogAhead::instance().take(container, request);
    if (!dialog) {
        QWidget* miniMap = request.miniMap ? request.miniMap() : nullptr;
        dialog = new KeyActionDialog(container, miniMap, request.filter, std::move(request.behavior),
            std::move(request.onChanged), request.parent);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace korvane
