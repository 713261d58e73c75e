#include "shell_fixture.h"
#include "support/log_capture.h"
#include "update_fakes.h"

#include "keyboard/online/online_status_stream.h"
#include "model/keygroups/categorized_key_map.h"
#include "model/profile/keyboard_model.h"
#include "shell/files/qt_file_dialogs.h"
#include "shell/root/root_app.h"
#include "shell/router/router_view.h"
#include "shell/update/update_check_repository.h"
#include "ui/ui_slices.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

// A plain start, with a keyboard connected and nothing loaded, logs nothing but real events: the
// pages built ahead of their first visit (the keymap page with the connected keyboard's drawing and
// the picker's first page, the device page, the settings page) look up nothing that only a loaded
// configuration has, and the picker's placeholders are not looked up as keys. Someone reading the
// log after such a start finds no warning, error or stack.
TEST(StartupLog, APlainStartWithThePagesBuiltAheadLogsNoWarningOrError)
{
    keyboardModelList().fill();
    // The picker's map is kept for the last model asked for: another model's first, so that this
    // start builds the connected keyboard's one.
    categorizedKeyMapFor(1);
    AppLogger& previous = appLogger();
    auto& log = testsupport::LogCapture::install();
    {
        ProviderOverrides overrides = shellOverrides(std::make_shared<FakeWindowManager>());
        // The editor pages' command bars watch the operations, which need the file dialogs; none opens.
        overrides.value<FileDialogs>(std::make_shared<QtFileDialogs>());
        // A US keyboard, connected.
        overrides.value<OnlineStatusStream>(std::make_shared<OnlineStatusStream>(
            []() -> OnlineStatusStream::OnlineInfo {
                return {FirmwareInfo(2, 0x010203, 0x010203), KeyboardStatusInfo(1000, 80, 70)};
            },
            std::chrono::hours(1)));
        // The update check never answers: its result is not what this test reads.
        overrides.value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
            "https://docs.korvane.example/docs/download/latest.json", std::make_shared<updatetest::FakeReleaseFetcher>()));
        ProviderContainer container(std::move(overrides));
        RootApp root(container);
        root.resize(1300, 890);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        QWidget* pageHost = root.routerView()->pageHost();
        const auto builtAhead = [pageHost] {
            for (const char* route : {"KeymapEditorRoute", "DeviceConfigRoute", "SettingsRoute"})
                if (!pageHost->findChild<QWidget*>(route, Qt::FindDirectChildrenOnly))
                    return false;
            return true;
        };
        const auto& stream = container.read<OnlineStatusStream>();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return stream.latest() && stream.latest()->isOnline() && builtAhead() && !slicesPending(); }, 20000));
    }
    replaceAppLogger(previous);

    std::vector<std::string> complaints;
    for (const auto& line : log.lines())
        if (line.level >= AppLogger::Level::warning)
            complaints.push_back(line.message);
    EXPECT_TRUE(complaints.empty()) << complaints.size() << " lines, the first: " << complaints.front();
}
