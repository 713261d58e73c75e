#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>
#include <QTest>

#include "i18n/translation_registry.h"
#include "keyboard/files/file_dialogs.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "keyboard/operations/keyboard_repository_provider.h"
#include "keyboard/version/package_info_utility.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"
#include "state/device_config_editor.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "ui/content_dialog.h"

#include <memory>

namespace devicepagetest {

// No file is ever chosen: these pages never open one.
class NoFileDialogs : public korvane::FileDialogs {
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

// The application state over one simulated US keyboard, as the shell builds it.
class DevicePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        korvane::keyboardModelList().fill();
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
        korvane::DialogScript::clear();
        container = std::make_unique<korvane::ProviderContainer>(std::move(
            korvane::ProviderOverrides()
                .value<korvane::PackageInfo>(std::make_shared<korvane::PackageInfo>(korvane::PackageInfo{"Korvane Tool", "1.0.0", "1"}))
                .value<korvane::FileDialogs>(std::make_shared<NoFileDialogs>())
                // The keymap page reads the key notation settings.
                .value<korvane::PreferenceStore>(std::make_shared<korvane::InMemoryPreferenceStore>())
                .factory<korvane::KeyboardRepositoryProvider>([](korvane::ProviderContainer& c) {
                    // The simulated storage is busy for a few polls; no need to wait 100 ms for each.
                    return new korvane::KeyboardRepositoryProvider(c.read<korvane::HidKeyboardService>(),
                        korvane::StorageWait{std::chrono::milliseconds(1), 50});
                })));
        container->read<korvane::EditorSyncHandler>();
    }
    void TearDown() override
    {
        container.reset();
        korvane::DialogScript::clear();
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
    }

    korvane::AppAsyncOperationController& controller() { return container->read<korvane::AppAsyncOperationController>(); }
    korvane::DeviceConfigEditor& editor() { return container->read<korvane::DeviceConfigEditor>(); }
    const korvane::SessionFlags& flags() { return container->read<korvane::SessionStatusNotifier>().state().flags; }
    keyboard_sim::SimKeyboard& keyboard() { return keyboard_sim::Simulator::instance().keyboard(0); }

    // Runs an operation to its end and lets the editors' refill run: it is posted as the operation ends.
    void run(const QFuture<void>& operation)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return operation.isFinished(); }, 60000));
        QCoreApplication::sendPostedEvents();
    }
    // Sets the texts' locale and lets the widgets take it.
    static void setLocale(korvane::AppLocale locale)
    {
        bool set = false;
        korvane::TranslationRegistry::instance().setLocale(locale, [&](korvane::AppLocale) { set = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return set; }));
        QCoreApplication::sendPostedEvents();
    }
    void waitForFlags(const std::function<bool(const korvane::SessionFlags&)>& wanted)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wanted(flags()); }, 20000)) << flags().toString();
    }
    void loadAll()
    {
        waitForFlags([](const korvane::SessionFlags& f) { return f.korvaneIsOnline; });
        run(controller().loadConfigAll());
        ASSERT_TRUE(container->read<korvane::KorvaneConfigNotifier>().state().has_value());
    }
    // The US configuration stays loaded while a JIS keyboard answers the poll.
    void connectOtherModel()
    {
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::jis});
        container->read<korvane::OnlineStatusStream>().refresh();
        waitForFlags([](const korvane::SessionFlags& f) { return f.modelMismatch; });
    }

    std::unique_ptr<korvane::ProviderContainer> container;
};

} // namespace devicepagetest
