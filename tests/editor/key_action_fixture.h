#pragma once

#include "model/firmware_info.h"
#include "model/korvane_config.h"
#include "model/profile/keyboard_model.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <map>
#include <memory>
#include <string>

namespace korvane::testing {

inline constexpr std::int64_t jisProductCode = 1;
inline constexpr std::int64_t usProductCode = 2;

// A container with in-memory settings and a loaded configuration of the given model.
struct LoadedContainer {
    explicit LoadedContainer(std::int64_t productCode = jisProductCode, std::map<std::string, std::string> settings = {})
        : container(ProviderOverrides().value<PreferenceStore>(
            std::make_shared<InMemoryPreferenceStore>(std::move(settings))))
    {
        keyboardModelList().fill();
        load(productCode);
    }

    void load(std::int64_t productCode)
    {
        container.read<KorvaneConfigNotifier>().setFromOperation(
            KorvaneConfig().withFirmware(FirmwareInfo(productCode, 0, 0)));
    }

    ProviderContainer container;
};

// Chooses an item as a user does: opens the list, moves to the row and presses Enter.
inline void chooseComboItem(QComboBox* combo, int row)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(row, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
}

inline int comboRowOf(QComboBox* combo, const QString& text)
{
    return combo->findText(text);
}

// Lets replaced widgets go, so that lookups see only what is on screen.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace korvane::testing
