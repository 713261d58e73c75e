#include "editor/device_page/device_config_editor_page.h"

#include "editor/device_page/battery_section.h"
#include "editor/device_page/device_config_command_bar.h"
#include "editor/model_label/edited_model_label.h"
#include "editor/device_page/settings_expander_card.h"
#include "i18n/translation_registry.h"
#include "state/provider_log.h"
#include "ui/header_row.h"
#include "ui/page_header.h"

#include <QPointer>
#include <QShowEvent>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

DeviceConfigEditorPage::DeviceConfigEditorPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
{
    setObjectName("deviceConfigEditorPage");
    logProviderBuild("DeviceConfigEditorPage", this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("deviceConfigScroll");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus and it scrolls to them; the area itself has no focus to show.
    scroll_->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll_);
    build();

    QPointer<DeviceConfigEditorPage> guard(this);
    localeListener_ = TranslationRegistry::instance().addListener([guard](AppLocale, const Translations&) {
        if (guard)
            QMetaObject::invokeMethod(
                guard.data(), [guard] { if (guard) guard->build(); }, Qt::QueuedConnection);
    });
}

void DeviceConfigEditorPage::build()
{
    const bool rebuilding = battery_ != nullptr;
    const bool idleOpen = rebuilding && battery_->idleCard()->isOpen();
    const bool sleepOpen = rebuilding && battery_->sleepCard()->isOpen();
    auto& container = container_;

    auto* content = new QWidget;
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(pageHeaderInsets.left(), pageHeaderInsets.top(), pageHeaderInsets.right(), 24);
    page->setSpacing(16);

    modelLabel_ = new EditedModelLabel(container, content);
    commandBar_ = new DeviceConfigCommandBar(container, content);
    // The title is the same in both languages.
    page->addWidget(new HeaderRow(new PageHeader(QStringLiteral("DEVICE CONFIG")), modelLabel_, commandBar_, content));

    battery_ = new BatterySection(container, content);
    page->addWidget(battery_);
    page->addStretch(1);
    delete scroll_->takeWidget();
    scroll_->setWidget(content);
    if (rebuilding) {
        battery_->idleCard()->setOpen(idleOpen);
        battery_->sleepCard()->setOpen(sleepOpen);
    }
}

void DeviceConfigEditorPage::showEvent(QShowEvent* event)
{
    // Each visit opens the cards as a first build would, for the configuration loaded now: the page
    // is kept between visits and may have been built ahead, before any load.
    if (!event->spontaneous())
        battery_->openCardsAsAtFirstBuild();
    QWidget::showEvent(event);
}

DeviceConfigEditorPage::~DeviceConfigEditorPage()
{
    TranslationRegistry::instance().removeListener(localeListener_);
    logProviderDispose("DeviceConfigEditorPage", this);
}

} // namespace korvane
