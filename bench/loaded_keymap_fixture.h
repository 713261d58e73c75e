#pragma once

// A provider container as after "Load from a keyboard" (a preset), with no keyboard polled,
// for the benchmarks of the screens that need a loaded configuration.
#include "keyboard/files/config_file.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_operation_state.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"

#include <QApplication>
#include <QFile>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>

inline void initBenchPresets() { Q_INIT_RESOURCE(presets); }

namespace korvane::bench {

class IdleOperations : public OperationStateNotifier {
public:
    IdleOperations() : OperationStateNotifier(AppOperationState::idle()) {}
};

struct LoadedContainer {
    explicit LoadedContainer(const char* preset = "KORVANE_JIS_MACOS.config")
        : stream(std::make_shared<OnlineStatusStream>(
              []() -> OnlineStatusStream::OnlineInfo { throw KeyboardError(KeyboardErrorType::deviceNotFound); },
              std::chrono::hours(1)))
        , operations(std::make_shared<IdleOperations>())
        , container(overrides())
    {
        initBenchPresets();
        keyboardModelList().fill();
        QFile file(QStringLiteral(":/assets/presets/") + preset);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("preset resource missing");
        const auto json = nlohmann::ordered_json::parse(file.readAll().toStdString());
        container.read<KorvaneConfigNotifier>().setFromOperation(ConfigFile::fromJson(json).config());
        container.read<EditorService>().resetAllEditors();
    }

    ProviderOverrides overrides()
    {
        ProviderOverrides o;
        o.value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>());
        o.factory<SessionStatusNotifier>([stream = stream, operations = operations](ProviderContainer& c) {
            return new SessionStatusNotifier(*stream, c.read<KorvaneConfigNotifier>(), *operations);
        });
        return o;
    }

    std::shared_ptr<OnlineStatusStream> stream;
    std::shared_ptr<IdleOperations> operations;
    ProviderContainer container;
};

// What follows an input before the user sees its result: posted events, deletions, the paint.
// The window's update request comes from a timer, which the benchmarks set to fire at once
// (QT_QPA_UPDATE_IDLE_TIME=0), so a second pass paints.
inline void settleEvents()
{
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Before the QApplication: offscreen, and update requests without the idle wait.
inline void prepareScreenBenchmark()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

} // namespace korvane::bench
