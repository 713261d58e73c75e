#pragma once

#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_operation_state.h"
#include "model/keyboard_error.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "support/loaded_preset.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>

namespace korvane::testing {

// The operation controller as the session status sees it.
class ScriptedOperations : public OperationStateNotifier {
public:
    ScriptedOperations()
        : OperationStateNotifier(AppOperationState::idle())
    {
    }
    void start() { setState(state().toLoading()); }
};

// The keyboard the online poll finds: none (0) or a product code.
struct PolledKeyboard {
    std::atomic<std::int64_t> productCode{0};
};

// A container with a preset loaded into the editors and a session status driven by the test.
// The screens' benchmarks share it, polling once at the start and then not while they measure.
struct KeymapPageContainer {
    explicit KeymapPageContainer(
        const char* preset = "KORVANE_JIS_MACOS.config", std::chrono::milliseconds pollInterval = std::chrono::milliseconds(10))
        : keyboard(std::make_shared<PolledKeyboard>())
        , operations(std::make_shared<ScriptedOperations>())
        , stream(std::make_shared<OnlineStatusStream>(
              [keyboard = keyboard]() -> OnlineStatusStream::OnlineInfo {
                  const std::int64_t code = keyboard->productCode;
                  if (code == 0)
                      throw KeyboardError(KeyboardErrorType::deviceNotFound);
                  return {FirmwareInfo(code, 0x010200, 0x010200), KeyboardStatusInfo(1, 90, 91)};
              },
              pollInterval))
        , container(overrides())
    {
        testsupport::loadPreset(container, preset);
    }

    // Waits until the session status heard a poll with the keyboard as it is now.
    bool plug(std::int64_t productCode)
    {
        keyboard->productCode = productCode;
        auto& session = container.read<SessionStatusNotifier>();
        const bool online = productCode != 0;
        stream->refresh();
        return QTest::qWaitFor([&] { return session.state().flags.korvaneIsOnline == online && session.state().online.isOnline() == online && stream->latest(); }, 20000);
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

    std::shared_ptr<PolledKeyboard> keyboard;
    std::shared_ptr<ScriptedOperations> operations;
    std::shared_ptr<OnlineStatusStream> stream;
    ProviderContainer container;
};

} // namespace korvane::testing
