#include "shell_fixture.h"

#include "editor/keymap_page/keymap_editor_page.h"
#include "keyboard/files/config_file.h"
#include "model/profile/keyboard_model.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/settings/app_theme.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "ui/custom_choice_chip.h"
#include "ui/ui_theme.h"

#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

static void initThemeReachPresets() { Q_INIT_RESOURCE(presets); }

using namespace korvane;
using namespace shelltest;

namespace {

// The shown widgets whose palette is of the other theme: a dark text on a dark theme's page, or a
// light face. Widgets that paint a colour of their own through a style sheet are left out.
QStringList ofTheOtherTheme(QWidget& window, bool dark)
{
    QStringList wrong;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->styleSheet().contains("background"))
            continue;
        const QPalette palette = widget->palette();
        for (auto [role, isFace] : {std::pair{QPalette::Window, true}, std::pair{QPalette::Base, true},
                                    std::pair{QPalette::WindowText, false}, std::pair{QPalette::Text, false}}) {
            // A translucent colour counts as drawn over the page.
            const QColor colour = palette.color(QPalette::Active, role);
            const QColor page = UiTheme::current().background();
            const double a = colour.alphaF();
            const double lightness = QColor::fromRgbF(colour.redF() * a + page.redF() * (1 - a),
                colour.greenF() * a + page.greenF() * (1 - a), colour.blueF() * a + page.blueF() * (1 - a)).lightness();
            const bool darkColour = lightness < 128;
            if (darkColour != (isFace == dark))
                wrong << QString("%1 '%2' role %3")
                             .arg(widget->metaObject()->className(), widget->objectName())
                             .arg(int(role));
        }
    }
    wrong.removeDuplicates();
    return wrong;
}

// How far the text of a chip stands out from its face, as drawn.
int contrastOf(QWidget& chip)
{
    const QImage image = chip.grab().toImage();
    const QColor face = image.pixelColor(image.width() / 2, 3);
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, std::abs(image.pixelColor(x, y).lightness() - face.lightness()));
    return most;
}

struct ThemedWindow {
    explicit ThemedWindow(const char* mode)
        : store(std::make_shared<InMemoryPreferenceStore>(std::map<std::string, std::string>{
              {"appTheme", std::string(R"({"themeMode":")") + mode + R"(","accentColorMode":"manual","accentColor":"orange"})"}}))
        , container(shellOverrides(std::make_shared<FakeWindowManager>(), store))
    {
        initThemeReachPresets();
        keyboardModelList().fill();
        QFile file(":/assets/presets/KORVANE_US_MACOS.config");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto json = nlohmann::ordered_json::parse(file.readAll().toStdString());
        container.read<KorvaneConfigNotifier>().setFromOperation(ConfigFile::fromJson(json).config());
        container.read<EditorService>().resetAllEditors();
        root = new RootApp(container, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
        window.resize(1300, 890);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ThemedWindow() { window.hide(); }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

    // Every page and both tabs of the keymap page, as a user visits them; what is of the wrong theme.
    QStringList visitAll(bool dark)
    {
        QStringList wrong;
        auto& router = container.read<AppRouter>();
        for (const QString& path : {QString("/edit/keymap"), QString("/edit/device_config"), QString("/settings")}) {
            router.go(path);
            settle();
            wrong << ofTheOtherTheme(window, dark).replaceInStrings(QRegularExpression("^"), path + ": ");
            if (path != "/edit/keymap")
                continue;
            auto* tabs = window.findChild<KeymapEditorPage*>()->findChild<QTabWidget*>();
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            settle();
            wrong << ofTheOtherTheme(window, dark).replaceInStrings(QRegularExpression("^"), "MACRO: ");
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
            settle();
        }
        return wrong;
    }

    CustomChoiceChip* layerChip(int layer)
    {
        router().go("/edit/keymap");
        settle();
        return window.findChild<LayerIndexSelectView*>()->chips().at(static_cast<std::size_t>(layer));
    }

    AppRouter& router() { return container.read<AppRouter>(); }
    void switchTo(ThemeMode mode)
    {
        container.read<AppTheme>().setThemeMode(mode);
        settle();
    }

    std::shared_ptr<InMemoryPreferenceStore> store;
    ProviderContainer container;
    QWidget window;
    RootApp* root = nullptr;
};

} // namespace

TEST(ThemeReach, EveryPageAndTabFollowsALiveSwitchBothWays)
{
    ThemedWindow w("light");
    EXPECT_EQ(w.visitAll(false).join("; ").toStdString(), "");

    w.switchTo(ThemeMode::dark);
    EXPECT_EQ(w.visitAll(true).join("; ").toStdString(), "");
    // An unselected layer chip: light text on the dark panel, not white on white.
    EXPECT_GT(contrastOf(*w.layerChip(1)), 100);

    w.switchTo(ThemeMode::light);
    EXPECT_EQ(w.visitAll(false).join("; ").toStdString(), "");
    EXPECT_GT(contrastOf(*w.layerChip(1)), 100);
}

TEST(ThemeReach, PagesBuiltInTheDarkFollowASwitchToLight)
{
    ThemedWindow w("dark");
    EXPECT_EQ(w.visitAll(true).join("; ").toStdString(), "");
    EXPECT_GT(contrastOf(*w.layerChip(1)), 100);

    w.switchTo(ThemeMode::light);
    EXPECT_EQ(w.visitAll(false).join("; ").toStdString(), "");
    EXPECT_GT(contrastOf(*w.layerChip(1)), 100);
}
