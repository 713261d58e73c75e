#pragma once

#include "i18n/app_locale.h"
#include "i18n/translation_registry.h"
#include "keyboard/files/file_dialogs.h"
#include "keyboard/online/online_status_stream.h"
#include "model/keyboard_error.h"
#include "shell/settings/system_accent_color.h"
#include "shell/window/window_manager.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace shelltest {

// A window manager that remembers what it was asked, in order.
class FakeWindowManager final : public korvane::WindowManager {
public:
    void show() override
    {
        calls.push_back("show");
        WindowManager::show();
    }
    void focus() override { calls.push_back("focus"); }
    void setPreventClose(bool prevent) override
    {
        calls.push_back(prevent ? "preventClose" : "allowClose");
        WindowManager::setPreventClose(prevent);
    }
    void destroy(std::function<void()> done) override
    {
        calls.push_back("destroy");
        WindowManager::destroy(std::move(done));
    }
    void startDragging() override { calls.push_back("startDragging"); }
    void minimize() override { calls.push_back("minimize"); }
    void toggleMaximized() override
    {
        calls.push_back("toggleMaximized");
        WindowManager::toggleMaximized();
    }
    std::vector<std::string> calls;
};

// Every file dialog is cancelled by the user.
class CancellingFileDialogs final : public korvane::FileDialogs {
public:
    QFuture<std::optional<QString>> chooseSaveLocation(const korvane::FileTypeGroup&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> chooseFileToOpen(const korvane::FileTypeGroup&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
};

// Switches the process's texts to `locale`; false when the switch did not come.
inline bool switchLocale(korvane::AppLocale locale)
{
    bool done = false;
    korvane::TranslationRegistry::instance().setLocale(locale, [&](korvane::AppLocale) { done = true; });
    const bool switched = QTest::qWaitFor([&] { return done; });
    QCoreApplication::processEvents();
    return switched;
}

inline std::shared_ptr<korvane::OnlineStatusStream> offlineStream()
{
    return std::make_shared<korvane::OnlineStatusStream>(
        []() -> korvane::OnlineStatusStream::OnlineInfo {
            throw korvane::KeyboardError(korvane::KeyboardErrorType::deviceNotFound);
        },
        std::chrono::hours(1));
}

// The overrides every shell test needs: an in-memory store, a fixed accent, a fake window.
inline korvane::ProviderOverrides shellOverrides(std::shared_ptr<FakeWindowManager> window,
    std::shared_ptr<korvane::InMemoryPreferenceStore> store = nullptr)
{
    korvane::ProviderOverrides overrides;
    overrides.value<korvane::PreferenceStore>(store ? store : std::make_shared<korvane::InMemoryPreferenceStore>());
    overrides.value<korvane::SystemAccentColor>(std::make_shared<korvane::SystemAccentColor>());
    overrides.value<korvane::WindowManager>(std::move(window));
    // The navigation shell watches the operation controller, which needs the file dialogs.
    overrides.value<korvane::FileDialogs>(std::make_shared<CancellingFileDialogs>());
    // An offline keyboard whose poll touches nothing of the container, which a test destroys
    // while a poll of the simulated keyboard could still run.
    overrides.value<korvane::OnlineStatusStream>(offlineStream());
    return overrides;
}

} // namespace shelltest
