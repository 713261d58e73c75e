#pragma once

#include "settings_page_fixture.h"
#include "update_fakes.h"

#include "keyboard/files/file_dialogs.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "keyboard/operations/keyboard_repository_provider.h"
#include "keyboard/version/package_info.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "shell/update/url_launcher.h"
#include "state/dirty_flags.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "ui/content_dialog.h"

#include "simulator.h"

#include <QMenu>
#include <QMenuBar>
#include <QPromise>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

inline void initMenuPresetResources()
{
    Q_INIT_RESOURCE(presets);
}

namespace menutest {

using namespace korvane;

// File dialogs that answer from the test's script; `hold` keeps the next open dialog up until
// `release`, so an operation stays running.
class ScriptedDialogs final : public FileDialogs {
public:
    QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup&, const QString&) override
    {
        ++saves;
        return next();
    }
    QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup&) override
    {
        ++opens;
        return next();
    }
    void answer(std::optional<QString> path) { answers.push_back(std::move(path)); }
    void hold()
    {
        held = std::make_unique<QPromise<std::optional<QString>>>();
        held->start();
    }
    void release()
    {
        held->addResult(std::optional<QString>());
        held->finish();
        held.reset();
    }

    int saves = 0;
    int opens = 0;
    std::deque<std::optional<QString>> answers;
    std::unique_ptr<QPromise<std::optional<QString>>> held;

private:
    QFuture<std::optional<QString>> next()
    {
        if (held)
            return held->future();
        std::optional<QString> path;
        if (!answers.empty()) {
            path = answers.front();
            answers.pop_front();
        }
        return QtFuture::makeReadyFuture(path);
    }
};

// The whole application state over the simulated keyboard, polled for real.
class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        keyboardModelList().fill();
        initMenuPresetResources();
        DialogScript::clear();
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
        container = std::make_unique<ProviderContainer>(std::move(
            ProviderOverrides()
                .value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>())
                .value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo{"Korvane Tool", "1.0.0", "1"}))
                .value<UrlLauncher>(launcher)
                .value<FileDialogs>(dialogs)
                .value<ReleaseFetcher>(std::make_shared<updatetest::FakeReleaseFetcher>())
                .value<KeyboardStatusSource>(std::make_shared<updatetest::FakeStatusSource>())
                .factory<KeyboardRepositoryProvider>([](ProviderContainer& c) {
                    return new KeyboardRepositoryProvider(c.read<HidKeyboardService>(),
                        StorageWait{std::chrono::milliseconds(1), 50});
                })));
        container->read<EditorSyncHandler>();
    }
    void TearDown() override
    {
        if (dialogs->held)
            dialogs->release();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !operations().state().isLoading(); }, 20000));
        widgets.clear();
        container.reset();
        DialogScript::clear();
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
    }

    AppAsyncOperationController& operations() { return container->read<AppAsyncOperationController>(); }
    SessionFlags flags() { return container->read<SessionStatusNotifier>().state().flags; }
    const std::optional<KorvaneConfig>& loaded() { return container->read<KorvaneConfigNotifier>().state(); }
    bool dirty() { return container->watch<EditStateIsDirty>()->value(); }
    keyboard_sim::SimKeyboard& keyboard() { return keyboard_sim::Simulator::instance().keyboard(0); }

    // Puts these keyboards on the bus and waits until the session status has heard of it.
    void plug(const std::vector<keyboard_sim::Model>& keyboards)
    {
        keyboard_sim::Simulator::instance().reset(keyboards);
        ASSERT_TRUE(poll(keyboards.size() == 1));
    }
    // Polls the keyboard once more; true when a status arrived with this online state.
    [[nodiscard]] bool poll(bool online)
    {
        auto& stream = container->read<OnlineStatusStream>();
        int statuses = 0;
        auto counting = QObject::connect(&stream, &Notifier::changed, [&statuses] { ++statuses; });
        stream.refresh();
        const bool heard = QTest::qWaitFor([&] { return statuses > 0 && flags().korvaneIsOnline == online; }, 20000);
        QObject::disconnect(counting);
        QCoreApplication::sendPostedEvents();
        return heard;
    }
    // Waits until the operation started last has finished and the editors have followed.
    void finish()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !operations().state().isLoading(); }, 60000));
        QCoreApplication::sendPostedEvents();
    }
    AppOperationType finishedType()
    {
        const AppOperationResult* result = operations().state().finishedResult();
        EXPECT_NE(result, nullptr) << "the last operation failed or none ran";
        return result ? result->operationType : AppOperationType::loadConfigAll;
    }

    template <class W>
    W* keep(W* widget)
    {
        widgets.emplace_back(widget);
        return widget;
    }

    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<updatetest::RecordingUrlLauncher> launcher = std::make_shared<updatetest::RecordingUrlLauncher>();
    std::unique_ptr<ProviderContainer> container;
    std::vector<std::unique_ptr<QWidget>> widgets;
};

// Opens a menu as the pointer does: a press and release on its title in the bar, or on its
// entry in the menu above; waits until it is shown.
inline bool openByClick(QWidget* from, QAction* entry, QMenu* menu)
{
    QRect area;
    if (auto* bar = qobject_cast<QMenuBar*>(from))
        area = bar->actionGeometry(entry);
    else
        area = qobject_cast<QMenu*>(from)->actionGeometry(entry);
    QTest::mouseMove(from, area.center());
    QTest::mouseClick(from, Qt::LeftButton, {}, area.center());
    return QTest::qWaitFor([&] { return menu->isVisible(); }, 20000);
}

// Chooses `action` in an open menu with a click on it.
inline void clickEntry(QMenu* menu, QAction* action)
{
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    QCoreApplication::sendPostedEvents();
}

// The entries of a menu as a user reads them: texts, "|" for a separator.
inline std::vector<QString> entryTexts(const QMenu* menu)
{
    std::vector<QString> texts;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            texts.push_back(action->isSeparator() ? QString("|") : action->text());
    return texts;
}

} // namespace menutest
