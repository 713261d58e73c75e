#include "keymap_page_fixture.h"

#include "editor/device_page/device_config_editor_page.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/model_label/edited_model_label.h"
#include "i18n/translation_registry.h"
#include "ui/page_header.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing;

namespace {

constexpr std::int64_t us = 2;

// The header's font as the user sees it, and its text.
struct Header {
    QString text;
    int pixelSize;
    int weight;
};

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
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        TranslationRegistry::instance().setLocale(locale);
        KeymapEditorPage keymap(env.container);
        DeviceConfigEditorPage device(env.container);
        QCoreApplication::processEvents();
        for (const auto& [page, title] : {std::pair<QWidget*, QString>{&keymap, "KEYMAP"}, {&device, "DEVICE CONFIG"}}) {
            const Header header = headerOf(*page);
            EXPECT_EQ(header.text, title);
            EXPECT_EQ(header.pixelSize, style.pixelSize()) << title.toStdString();
            EXPECT_EQ(header.weight, style.weight()) << title.toStdString();
        }
    }
    TranslationRegistry::instance().setLocale(AppLocale::en);
}

TEST(EditorPageHeaders, TheKeymapPageNamesTheEditedModelAndWarnsOfAMismatch)
{
    KeymapPageContainer env;  // a JIS configuration
    KeymapEditorPage page(env.container);
    EditedModelLabel* label = page.modelLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(page.findChildren<EditedModelLabel*>().size(), 1);
    EXPECT_EQ(label->name(), "KORVANE_JIS");
    EXPECT_FALSE(label->showsMismatch());

    ASSERT_TRUE(env.plug(us));
    EXPECT_TRUE(label->showsMismatch());
    EXPECT_EQ(label->toolTip(),
              "The connected keyboard differs from the model you are editing.Some operations on the keyboard are restricted.");
    ASSERT_TRUE(env.plug(1));
    EXPECT_FALSE(label->showsMismatch());
}
