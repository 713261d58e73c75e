#include "shell/load_page/config_load_page.h"

#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "shell/load_page/config_load_choices.h"
#include "shell/load_page/connection_status_card.h"
#include "shell/load_page/settings_file_notice.h"
#include "state/dirty_flags.h"
#include "state/provider_container.h"
#include "state/settings/preference_store.h"
#include "ui/content_dialog.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

// Keeps its content centred and at most 820 wide, with at least 24 at the sides and 24 at the
// bottom.
class CentredBody : public QWidget {
public:
    CentredBody() { setObjectName("configLoadPageBody"); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const int side = std::max(24, (width() - 820) / 2);
        layout()->setContentsMargins(side, 0, side, 24);
    }
};

} // namespace

ConfigLoadPage::ConfigLoadPage(ProviderContainer& container, QWidget* parent)
    : QScrollArea(parent)
    , container_(container)
{
    setObjectName("configLoadPage");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows no focus, its buttons take it.
    setFocusPolicy(Qt::NoFocus);
    // Narrower than its content, the page scrolls sideways rather than cut the card off.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* body = new CentredBody;
    auto* centre = new QHBoxLayout(body);
    centre->setContentsMargins(24, 0, 24, 24);
    auto* content = new QWidget(body);
    content->setMaximumWidth(820);
    centre->addWidget(content, 1);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    // Above everything: until quit, no setting of this session is kept.
    if (QWidget* notice = settingsFileNoticeOf(container.read<PreferenceStore>(), content))
        column_->addWidget(notice);
    card_ = new ConnectionStatusCard(container, content);
    column_->addWidget(card_);
    auto& session = container.read<SessionStatusNotifier>();
    choices_ = new ConfigLoadChoices(
        session.state().flags.korvaneIsOnline, [this] { onLoadFromKeyboard(); },
        [this] { onLoadFromFile(); }, content);
    column_->addWidget(choices_);
    column_->addStretch(1);
    // Only a change of the online flag reaches the buttons.
    connect(&session, &Notifier::changed, this, [this, &session] {
        if (session.state().flags.korvaneIsOnline != choices_->isOnline())
            choices_->setOnline(session.state().flags.korvaneIsOnline);
    });
    setWidget(body);
}

void ConfigLoadPage::onLoadFromKeyboard()
{
    if (container_.watch<EditStateIsDirty>()->value() && !showDiscardConfirmDialog(this))
        return;
    // The controller runs it off the UI thread; the shell shows the outcome.
    container_.read<AppAsyncOperationController>().loadConfigAll();
}

void ConfigLoadPage::onLoadFromFile()
{
    container_.read<AppAsyncOperationController>().loadFromFile();
}

} // namespace korvane
