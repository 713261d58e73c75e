#include "shell_fixture.h"
#include "support/loaded_preset.h"

#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/macro_editor/macro_timing_section.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/settings/app_theme.h"
#include "ui/custom_choice_chip.h"
#include "ui/ui_theme.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>

#include <gtest/gtest.h>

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
                colour.greenF() * a + page.greenF() * (1 - a), colour.blueF() * a + page.blueF() * (1 - a))
                                         .lightness();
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

// How far the ink of a control stands out from its face (the colour it shows most), as drawn
// inside its frame: the frame's outline is no ink.
int inkContrast(QWidget& control)
{
    const QImage image = control.grab().toImage();
    constexpr int rim = 4;
    std::map<QRgb, int> counts;
    for (int y = rim; y < image.height() - rim; ++y)
        for (int x = rim; x < image.width() - rim; ++x)
            ++counts[image.pixel(x, y)];
    const auto face = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; });
    const int faceLightness = QColor(face->first).lightness();
    int most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, std::abs(QColor(colour).lightness() - faceLightness));
    return most;
}

struct ThemedWindow {
    explicit ThemedWindow(const char* mode)
        : store(std::make_shared<InMemoryPreferenceStore>(std::map<std::string, std::string>{
            {"appTheme", std::string(R"({"themeMode":")") + mode + R"(","accentColorMode":"manual","accentColor":"orange"})"}}))
        , container(shellOverrides(std::make_shared<FakeWindowManager>(), store))
    {
        testsupport::loadPreset(container);
        root = new RootApp(container, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
        window.resize(1300, 890);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ThemedWindow() { window.hide(); }

    void settle() { QCoreApplication::sendPostedEvents(); }

    // What `findings` finds once the page has settled: the posted polish and layout work of a
    // page change or a theme switch takes some turns of the event loop, more on a busy machine,
    // so it is asked again until it finds nothing (or 20 s have passed).
    static QStringList settled(const std::function<QStringList()>& findings)
    {
        QStringList found;
        static_cast<void>(QTest::qWaitFor([&] { return (found = findings()).isEmpty(); }, 20000));
        return found;
    }

    // Every page and both tabs of the keymap page, as a user visits them; what is of the wrong theme.
    QStringList visitAll(bool dark)
    {
        QStringList wrong;
        auto& router = container.read<AppRouter>();
        for (const QString& path : {QString("/edit/keymap"), QString("/edit/device_config"), QString("/settings")}) {
            router.go(path);
            wrong << settled([&] { return ofTheOtherTheme(window, dark); }).replaceInStrings(QRegularExpression("^"), path + ": ");
            if (path != "/edit/keymap")
                continue;
            auto* tabs = window.findChild<KeymapEditorPage*>()->findChild<QTabWidget*>();
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            wrong << settled([&] { return ofTheOtherTheme(window, dark); }).replaceInStrings(QRegularExpression("^"), "MACRO: ");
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

    // The device page's open/close buttons and a macro timing section's "Set default values",
    // each with how far its ink stands out; the section is shown on its own, as in its dialog.
    QStringList faintControls()
    {
        router().go("/edit/device_config");
        QStringList faint = settled([&] {
            QStringList found;
            for (QToolButton* chevron : window.findChildren<QToolButton*>("expanderChevron"))
                if (chevron->isVisibleTo(&window) && inkContrast(*chevron) < 80)
                    found << QString("chevron %1").arg(inkContrast(*chevron));
            return found;
        });
        MacroTimingSection section(container, 0, MacroTimingSection::Timing::wait);
        section.resize(420, section.sizeHint().height());
        section.show();
        faint << settled([&] {
            QStringList found;
            for (QAbstractButton* button : section.findChildren<QAbstractButton*>())
                if (button->isVisible() && inkContrast(*button) < 100)
                    found << QString("%1 '%2' %3").arg(button->metaObject()->className(), button->text()).arg(inkContrast(*button));
            return found;
        });
        return faint;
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

// Every page and tab is drawn in `mode`, and the layer chips and faint controls stand out on it.
void expectEveryPageIn(ThemedWindow& w, ThemeMode mode)
{
    SCOPED_TRACE(mode == ThemeMode::dark ? "dark" : "light");
    EXPECT_EQ(w.visitAll(mode == ThemeMode::dark).join("; ").toStdString(), "");
    // An unselected layer chip: light text on the dark panel, not white on white.
    EXPECT_GT(contrastOf(*w.layerChip(1)), 100);
    EXPECT_EQ(w.faintControls().join("; ").toStdString(), "");
}

} // namespace

TEST(ThemeReach, EveryPageAndTabFollowsALiveSwitchBothWays)
{
    ThemedWindow w("light");
    EXPECT_EQ(w.visitAll(false).join("; ").toStdString(), "");
    w.switchTo(ThemeMode::dark);
    expectEveryPageIn(w, ThemeMode::dark);
    w.switchTo(ThemeMode::light);
    expectEveryPageIn(w, ThemeMode::light);
}

TEST(ThemeReach, PagesBuiltInTheDarkFollowASwitchToLight)
{
    ThemedWindow w("dark");
    expectEveryPageIn(w, ThemeMode::dark);
    w.switchTo(ThemeMode::light);
    expectEveryPageIn(w, ThemeMode::light);
}
