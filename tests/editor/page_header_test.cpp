/*
 * Checks the editor's page chrome: the headers of the keymap and device-config pages, the keymap
 * page's edited-model label, and the keymap page's tabs. Each test builds pages over a
 * KeymapPageContainer's container. Where geometry or pixels matter, the pages are shown and the
 * test waits on Qt events before measuring. Tests that change the locale or the theme set it back
 * to English or the light theme at their end, so later tests start from the same state.
 */
#include "support/keymap_page_container.h"

#include "editor/device_page/device_config_editor_page.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/model_label/edited_model_label.h"
#include "i18n/translation_registry.h"
#include "ui/page_header.h"
#include "ui/theme_palette.h"
#include "ui/ui_theme.h"

#include <QTabWidget>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Passed to env.plug. Plugging it makes the edited-model label report a mismatch, while plugging 1
// clears it.
constexpr std::int64_t us = 2;

// The header's font as the user sees it, and its text.
struct Header {
    QString text;
    int pixelSize;
    int weight;
};

// Finds the QLabel named "pageHeader" among the page's descendants. When there is none it returns
// an empty text with zero size and weight, so the expectations fail on the values instead of
// dereferencing null.
Header headerOf(const QWidget& page)
{
    const auto* label = page.findChild<QLabel*>("pageHeader");
    if (!label)
        return {};
    return {label->text(), label->font().pixelSize(), label->font().weight()};
}

} // namespace

TEST(EditorPageHeaders, KeymapAndDeviceConfigShareOneStyleInBothLanguages)
{
    KeymapPageContainer env;
    const QFont style = pageHeaderTextStyle();
    // Runs the whole check once per language, building fresh pages after each switch so their
    // texts are created under that locale.
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        bool set = false;
        // The switch completes through the callback. The wait below spins the event loop until the
        // callback has fired, and fails the test if it never does.
        TranslationRegistry::instance().setLocale(locale, [&](AppLocale) { set = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return set; }));
        KeymapEditorPage keymap(env.container);
        DeviceConfigEditorPage device(env.container);
        // Delivers the events the new pages posted during construction, so any deferred text or
        // font update lands before the header is read.
        QCoreApplication::sendPostedEvents();
        // The titles are expected unchanged in Japanese too: the headers stay in English while
        // their font must match the shared style.
        for (const auto& [page, title] : {std::pair<QWidget*, QString>{&keymap, "KEYMAP"}, {&device, "DEVICE CONFIG"}}) {
            const Header header = headerOf(*page);
            EXPECT_EQ(header.text, title);
            EXPECT_EQ(header.pixelSize, style.pixelSize()) << title.toStdString();
            EXPECT_EQ(header.weight, style.weight()) << title.toStdString();
        }
    }
    // Restores English so tests run after this one see the default language.
    TranslationRegistry::instance().setLocale(AppLocale::en);
}

TEST(EditorPageHeaders, TheKeymapPageNamesTheEditedModelAndWarnsOfAMismatch)
{
    KeymapPageContainer env; // a JIS configuration
    KeymapEditorPage page(env.container);
    EditedModelLabel* label = page.modelLabel();
    ASSERT_NE(label, nullptr);
    // There is exactly one label, so the name and mismatch state read below come from the one the
    // page shows.
    EXPECT_EQ(page.findChildren<EditedModelLabel*>().size(), 1);
    EXPECT_EQ(label->name(), "KORVANE_JIS");
    EXPECT_FALSE(label->showsMismatch());

    // Plugging `us` makes the connected keyboard differ from the edited model, which turns the
    // warning on and sets the tooltip. Plugging 1 turns it off again.
    ASSERT_TRUE(env.plug(us));
    EXPECT_TRUE(label->showsMismatch());
    EXPECT_EQ(label->toolTip(),
        "The connected keyboard differs from the model you are editing.Some operations on the keyboard are restricted.");
    ASSERT_TRUE(env.plug(1));
    EXPECT_FALSE(label->showsMismatch());
}

// The model's name takes its own width up to 140; where the header has less room it is cut with
// an ellipsis, the whole name in its tooltip, and never cut off at the label's edge.
TEST(EditorPageHeaders, TheModelNameIsAtMost140WideAndCutWithAnEllipsis)
{
    KeymapPageContainer env; // a JIS configuration
    struct WidthCase {
        int rowWidth;
        bool cut;
    };
    // A 400-wide row leaves the name its full width. A 90-wide row is narrower than the name
    // needs, so the name must be elided.
    for (const WidthCase c : {WidthCase{400, false}, WidthCase{90, true}}) {
        SCOPED_TRACE(c.rowWidth);
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new EditedModelLabel(env.container, &row);
        layout->addWidget(label);
        // The stretch takes the spare width, so the label gets only the width it asks for and the
        // 140 cap is what gets measured.
        layout->addStretch(1);
        row.resize(c.rowWidth, 40);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        // Forces the layout to apply its geometry now that the window is exposed, so the widths
        // below are final.
        layout->activate();
        const auto* name = label->findChild<QLabel*>("modelName");
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->width(), 140);
        EXPECT_LE(label->width(), c.rowWidth);
        // The drawn text must fit inside the label's contents, so an elided name is not also
        // clipped at the edge.
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width()) << name->text().toStdString();
        // name() keeps the full model name whatever is displayed; elision changes only the drawn
        // text.
        EXPECT_EQ(label->name(), "KORVANE_JIS");
        if (c.cut) {
            // U+2026 is the ellipsis character. The cut text ends with it, and the tooltip carries
            // the full name.
            EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
            EXPECT_EQ(name->toolTip(), "KORVANE_JIS");
        } else {
            EXPECT_EQ(name->text(), "KORVANE_JIS");
        }
    }
}

namespace {

// Gives the header's position relative to its page. A missing header gives (-1, -1), which never
// equals the inset, so the wait times out and the expectations fail.
QPoint headerPlace(QWidget& page)
{
    auto* header = page.findChild<QLabel*>("pageHeader");
    return header ? header->mapTo(&page, QPoint(0, 0)) : QPoint(-1, -1);
}

// The colour of a tab's body where it shows nothing: near its top-left corner, beside the layer
// chips and the macro chips.
QColor tabBodyColour(KeymapEditorPage& page, int tab)
{
    page.tabs()->setCurrentIndex(tab);
    QWidget* body = page.tabs()->widget(tab);
    // The sample point lies 4 px in, so the body must be visible and wider than that. The wait's
    // result is ignored; a miss surfaces as a colour mismatch.
    static_cast<void>(QTest::qWaitFor([&] { return body->isVisible() && body->width() > 4; }, 20000));
    QCoreApplication::sendPostedEvents();
    // The point (4, 20) is in body coordinates and is mapped into the page, because the colour is
    // read from a grab of the whole page.
    const QPoint corner = body->mapTo(&page, QPoint(4, 20));
    return page.grab().toImage().pixelColor(corner);
}

} // namespace

TEST(EditorPageHeaders, KeymapAndDeviceConfigHeadersStandAtTheSamePlace)
{
    KeymapPageContainer env;
    KeymapEditorPage keymap(env.container);
    DeviceConfigEditorPage device(env.container);
    for (QWidget* page : {static_cast<QWidget*>(&keymap), static_cast<QWidget*>(&device)}) {
        // Both pages get the same size so their layouts run under identical geometry.
        page->resize(1252, 858);
        page->show();
    }
    const QPoint inset(pageHeaderInsets.left(), pageHeaderInsets.top());
    // Layout settles after show. This waits up to 20 s for both headers to reach the inset, and
    // the expectations below report the result either way.
    static_cast<void>(QTest::qWaitFor([&] { return headerPlace(keymap) == inset && headerPlace(device) == inset; }, 20000));
    EXPECT_EQ(headerPlace(keymap), headerPlace(device));
    EXPECT_EQ(headerPlace(keymap), QPoint(pageHeaderInsets.left(), pageHeaderInsets.top()));
}

TEST(KeymapPageTabs, LayerAndMacroBodiesShareOneColourInBothThemes)
{
    KeymapPageContainer env;
    for (bool dark : {false, true}) {
        // Both passes use the same three colours, so only the dark flag differs. applyThemePalette
        // pushes the theme into the palette before the page is built.
        UiTheme::current().set(dark, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
        applyThemePalette(UiTheme::current());
        // A fresh page is built for each theme, after the palette change, so it starts with the
        // new colours.
        KeymapEditorPage page(env.container);
        page.resize(1252, 858);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const QColor layer = tabBodyColour(page, 0);
        const QColor macro = tabBodyColour(page, 1);
        // Tab 0 is the layer body and tab 1 the macro body. Both must equal each other and the
        // theme's background.
        EXPECT_EQ(layer.name(), macro.name()) << (dark ? "dark" : "light");
        EXPECT_EQ(macro.name(), UiTheme::current().background().name()) << (dark ? "dark" : "light");
    }
    // Returns to the light theme and resets the palette so the dark run does not leak into later
    // tests.
    UiTheme::current().set(false, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
    resetThemePalette();
}

TEST(KeymapPageTabs, TheLayerTabHasAnIconAndTheMacroTabOnlyItsText)
{
    KeymapPageContainer env;
    KeymapEditorPage page(env.container);
    EXPECT_EQ(page.tabs()->tabText(0), "LAYER");
    EXPECT_FALSE(page.tabs()->tabIcon(0).isNull());
    EXPECT_EQ(page.tabs()->tabText(1), "MACRO");
    EXPECT_TRUE(page.tabs()->tabIcon(1).isNull());
    // The icon follows the theme's text colour.
    const QImage light = page.tabs()->tabIcon(0).pixmap(16).toImage();
    UiTheme::current().set(true, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
    const QImage dark = page.tabs()->tabIcon(0).pixmap(16).toImage();
    // Back to the light theme for later tests.
    UiTheme::current().set(false, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
    EXPECT_NE(light, dark);
}
