/*
 * Tests for the application settings page and its parts: the page header and sections, the
 * keyboard and theme sections, the accent colour buttons, the information card with its version,
 * revision, release notes, update check and licences, and the licence page. Nearly every test
 * builds a PageFixture, whose container hands out an in-memory store, package information, a
 * recording URL launcher and a fake release fetcher, and then builds the widget under test from
 * that container. Widgets are found by object name, and writes are counted on the fixture's store.
 * Locale tests switch to Japanese with LocaleScope, which sets English back when it ends, and poll
 * with waitUntil until the texts follow.
 */
#include "i18n/translation_registry.h"
#include "shell/settings/accent_color_swatch.h"
#include "shell/settings/app_theme.h"
#include "shell/settings_page/accent_color_button.h"
#include "shell/settings_page/app_keyboard_settings_section.h"
#include "shell/settings_page/app_theme_settings_section.h"
#include "shell/settings_page/application_information_card.h"
#include "shell/settings_page/application_settings_page.h"
#include "shell/settings_page/license_page.h"
#include "shell/settings_page/settings_expander.h"
#include "shell/startup/qt_toolkit_translations.h"
#include "shell/startup/third_party_licenses.h"
#include "shell/update/documentation_site.h"
#include "shell/update/update_check_dialog.h"
#include "state/settings/app_keyboard.h"
#include "settings_page_fixture.h"
#include "ui/license_registry.h"
#include "support/log_capture.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTextBrowser>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace korvane;
using updatetest::LocaleScope;
using updatetest::PageFixture;
using updatetest::waitUntil;

namespace {

// Returns the text of every item of the combo box in index order, or an empty list for an empty
// box; `box` must not be null.
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Collects the text of each QLabel under `root` with the object name `name`, in findChildren
// order; the tests compare these lists to the order of the rows on screen, so they depend on that
// order.
QStringList labelTexts(const QWidget& root, const char* name)
{
    QStringList texts;
    for (auto* label : root.findChildren<QLabel*>(name))
        texts << label->text();
    return texts;
}

TEST(ApplicationSettingsPage, HeaderSectionsAndBuildLine)
{
    // The capture is installed before the page is built, so the trace line written while building
    // is caught.
    auto& log = testsupport::LogCapture::install();
    PageFixture fixture;
    ApplicationSettingsPage page(fixture.container);
    EXPECT_EQ(page.findChild<QLabel*>("pageHeader")->text(), "APPLICATION SETTINGS");
    EXPECT_EQ(labelTexts(page, "sectionTitle"),
        (QStringList{"Keyboard", "Theme", "Application Information"}));
    // Two dividers separate the three sections.
    EXPECT_EQ(page.findChildren<QFrame*>("divider").size(), 2);
    const auto trace = log.lines(AppLogger::Level::trace);
    const bool logged = std::any_of(trace.begin(), trace.end(), [](const auto& line) {
        // Only the start and end of the trace line are pinned, so whatever stands between the
        // parentheses may vary.
        return line.message.starts_with("! build ApplicationSettingsPage(") && line.message.ends_with(") !");
    });
    EXPECT_TRUE(logged);
}

TEST(ApplicationSettingsPage, JapaneseKeepsTheHeaderAndFollowsTheLocale)
{
    PageFixture fixture;
    ApplicationSettingsPage page(fixture.container);
    // The locale changes after the page is built, so this checks that the built page follows the
    // change; the first section title is polled because the new texts do not have to be there at
    // once.
    LocaleScope japanese(AppLocale::ja);
    ASSERT_TRUE(waitUntil([&] { return labelTexts(page, "sectionTitle").value(0) == QStringLiteral("キーボード"); }))
        << labelTexts(page, "sectionTitle").join("|").toStdString();
    // The header stays in English in the Japanese locale.
    EXPECT_EQ(page.findChild<QLabel*>("pageHeader")->text(), "APPLICATION SETTINGS");
    auto* layout = page.findChild<QComboBox*>("keyboardLayoutType");
    EXPECT_EQ(itemsOf(layout), (QStringList{QStringLiteral("自動判別"), "US", "JIS"}));
    EXPECT_EQ(itemsOf(page.findChild<QComboBox*>("platform")), (QStringList{QStringLiteral("自動判別"), "Windows", "macOS"}));
}

TEST(AppKeyboardSettingsSection, ShowsAndChangesTheStoredSettings)
{
    // The stored entry starts both boxes away from their defaults, on JIS and Windows.
    PageFixture fixture(std::map<std::string, std::string>{
        {"appKeyboard", R"({"keyboardLayoutType":"jis","platform":"windows"})"}});
    AppKeyboardSettingsSection section(fixture.container);
    EXPECT_EQ(labelTexts(section, "rowTitle"), (QStringList{"Keyboard Layout", "Key Notation"}));
    EXPECT_EQ(labelTexts(section, "rowDescription").value(0),
        "Set the keyboard layout for the country or language.\nThis setting only affects the notation on the "
        "tool. The key codes sent to the host will not change.");
    EXPECT_EQ(itemsOf(section.layoutBox()), (QStringList{"Auto", "US", "JIS"}));
    EXPECT_EQ(itemsOf(section.platformBox()), (QStringList{"Auto", "Windows", "macOS"}));
    EXPECT_EQ(section.layoutBox()->currentText(), "JIS");
    EXPECT_EQ(section.platformBox()->currentText(), "Windows");
    // Showing the stored values must not write them back.
    EXPECT_EQ(fixture.store->writes(), 0) << "showing writes nothing";

    // Index 1 is "US"; the stored JSON gets the new layout and keeps the platform as it was.
    section.layoutBox()->setCurrentIndex(1);
    EXPECT_EQ(fixture.store->entries().at("appKeyboard"), R"({"keyboardLayoutType":"us","platform":"windows"})");
    section.platformBox()->setCurrentIndex(2);
    // Index 2 is shown as "macOS" but stored as "macOs".
    EXPECT_EQ(fixture.store->entries().at("appKeyboard"), R"({"keyboardLayoutType":"us","platform":"macOs"})");
    // Index -1 clears the selection; the count stays at the two writes from the real choices.
    section.layoutBox()->setCurrentIndex(-1);
    EXPECT_EQ(fixture.store->writes(), 2) << "a selection of nothing is ignored";

    // The change goes through the AppKeyboard provider and not the section, so the box must pick
    // it up from the shared state.
    fixture.container.read<AppKeyboard>().setKeyboardLayoutType(AppKeyboardLayoutType::automatic);
    EXPECT_EQ(section.layoutBox()->currentText(), "Auto") << "a change made elsewhere shows";
    // Three writes in all: the provider's own write, and none from the box following it.
    EXPECT_EQ(fixture.store->writes(), 3) << "showing it does not write again";
}

TEST(AppThemeSettingsSection, ColourButtonsFollowTheAccentMode)
{
    PageFixture fixture;
    AppThemeSettingsSection section(fixture.container);
    EXPECT_EQ(itemsOf(section.colorModeBox()), (QStringList{"System", "Light", "Dark"}));
    EXPECT_EQ(itemsOf(section.accentColorModeBox()), (QStringList{"System", "User Setting"}));
    EXPECT_EQ(section.accentColorModeBox()->currentText(), "System");
    // Eight buttons, in the order listed below.
    ASSERT_EQ(section.colorButtons().size(), 8u);
    const AccentColorType order[] = {AccentColorType::yellow, AccentColorType::orange, AccentColorType::red,
        AccentColorType::magenta, AccentColorType::purple, AccentColorType::blue,
        AccentColorType::teal, AccentColorType::green};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(section.colorButtons()[i]->color(), order[i]);
        // Every button stays disabled while the accent mode is System.
        EXPECT_FALSE(section.colorButtons()[i]->isEnabled());
        EXPECT_FALSE(section.colorButtons()[i]->marked());
    }
    // The square shows the normal shade of the theme's current swatch.
    EXPECT_EQ(section.accentSquare()->property("color").value<QColor>(),
        fixture.container.read<AppTheme>().swatch().normal);

    // Clicking a disabled colour does nothing.
    QTest::mouseClick(section.colorButtons()[6], Qt::LeftButton);
    // Index 6 is teal; the click on the disabled button leaves the default orange in place and
    // writes nothing.
    EXPECT_EQ(fixture.container.read<AppTheme>().state().accentColor(), AccentColorType::orange);
    EXPECT_EQ(fixture.store->writes(), 0);

    // Index 1 is "User Setting", which maps to the manual accent mode and enables the buttons.
    section.accentColorModeBox()->setCurrentIndex(1);
    EXPECT_EQ(fixture.container.read<AppTheme>().state().accentColorMode(), AccentColorMode::manual);
    for (auto* button : section.colorButtons()) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->marked(), button->color() == AccentColorType::orange) << "the stored colour is marked";
    }

    section.show();
    QTest::mouseClick(section.colorButtons()[6], Qt::LeftButton);
    // The click stores the whole theme entry: the mode stays system, the accent mode is manual and
    // the colour is teal.
    EXPECT_EQ(fixture.store->entries().at("appTheme"),
        R"({"themeMode":"system","accentColorMode":"manual","accentColor":"teal"})");
    EXPECT_TRUE(section.colorButtons()[6]->marked());
    // Only one button is marked at a time, so orange at index 1 loses its mark.
    EXPECT_FALSE(section.colorButtons()[1]->marked());
    EXPECT_EQ(section.accentSquare()->property("color").value<QColor>(),
        predefinedAccentSwatch(AccentColorType::teal).normal);

    // Index 2 of the colour mode box is Dark.
    section.colorModeBox()->setCurrentIndex(2);
    EXPECT_EQ(fixture.container.read<AppTheme>().state().themeMode(), ThemeMode::dark);
}

TEST(AppThemeSettingsSection, ExpanderOpensForAManualAccentWhenTheSectionIsBuilt)
{
    PageFixture fixture;
    // Built while the accent mode is System, so the expander starts closed.
    auto first = std::make_unique<AppThemeSettingsSection>(fixture.container);
    EXPECT_FALSE(first->accentExpander()->isExpanded());
    first->accentColorModeBox()->setCurrentIndex(1);
    EXPECT_FALSE(first->accentExpander()->isExpanded()) << "decided when the section was built";
    // The first section is destroyed before the next one is built from the same container, whose
    // store now holds the manual mode.
    first.reset();

    AppThemeSettingsSection returned(fixture.container);
    // The new section reads the stored manual mode when it is built and opens its expander.
    EXPECT_TRUE(returned.accentExpander()->isExpanded());
    returned.accentColorModeBox()->setCurrentIndex(0);
    AppThemeSettingsSection again(fixture.container);
    // After the mode goes back to System, a section built next starts closed again.
    EXPECT_FALSE(again.accentExpander()->isExpanded());
}

TEST(AccentColorButton, CheckMarkReadsOnItsColour)
{
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    // Mid grey gives about 0.2158 and not 128/255, about 0.502, so the luminance is not a plain
    // average of the channels.
    EXPECT_NEAR(relativeLuminance(QColor(128, 128, 128)), 0.2158, 1e-3);
    for (int i = 0; i < 8; ++i) {
        // The casts walk all eight colour types, 0 to 7.
        AccentColorButton button{AccentColorType(i)};
        const QColor base = predefinedAccentSwatch(AccentColorType(i)).normal;
        // The mark is black on a colour of luminance 0.5 or more and white below that, so it
        // stands out against the fill.
        EXPECT_EQ(button.checkMarkColor(), relativeLuminance(base) >= 0.5 ? QColor(Qt::black) : QColor(Qt::white));
        EXPECT_EQ(button.fillColor(), base);
        EXPECT_EQ(button.size(), QSize(44, 44)) << "40 with 2 around it";
    }
}

TEST(ApplicationInformationCard, VersionRowWithAndWithoutBuildNumber)
{
    struct Case {
        const char* build;
        QString shown;
    };
    const QString revision = ApplicationInformationCard::sourceRevision();
    // With build "12" the row reads "1.4.0+12" followed by the revision; with an empty build the
    // "+" and the number are both left out.
    for (const Case& c : {Case{"12", "1.4.0+12" + revision}, Case{"", "1.4.0" + revision}}) {
        PageFixture fixture({}, PackageInfo{"Korvane Tool", "1.4.0", c.build});
        ApplicationInformationCard card(fixture.container);
        EXPECT_EQ(card.findChild<QLabel*>("versionText")->text(), c.shown);
        EXPECT_EQ(labelTexts(card, "rowTitle"), (QStringList{"Version", "Licenses", "Check for Updates"}));
    }
}

TEST(ApplicationInformationCard, TheRevisionIsACommitOfTheseSources)
{
    const QString revision = ApplicationInformationCard::sourceRevision();
    // The revision is always wrapped in parentheses; the commit is what lies between them.
    ASSERT_TRUE(revision.startsWith('(') && revision.endsWith(')')) << revision.toStdString();
    const QString commit = revision.mid(1, revision.size() - 2);
    const QString sources = qEnvironmentVariable("KORVANE_SOURCE_DIR");
    // Without the source folder there is no checkout to compare against, so the test is skipped.
    if (sources.isEmpty())
        GTEST_SKIP() << "KORVANE_SOURCE_DIR is not set";
    // Runs git in the source folder and waits up to ten seconds; it gives success only for a
    // normal exit with code 0, together with the trimmed output.
    auto git = [&sources](const QStringList& arguments) {
        QProcess process;
        process.start("git", QStringList{"-C", sources} + arguments);
        process.waitForFinished(10000);
        return std::pair{process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    };
    const auto [isCheckout, top] = git({"rev-parse", "--show-toplevel"});
    // If the folder is not the top of a git checkout (canonical paths resolve links), the revision
    // must be "(-)".
    if (!isCheckout || QFileInfo(top).canonicalFilePath() != QFileInfo(sources).canonicalFilePath()) {
        EXPECT_EQ(revision, "(-)");
        return;
    }
    // Configured at some commit of this checkout; later commits do not change it until the next configure.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{7,}$").match(commit).hasMatch()) << commit.toStdString();
    // "cat-file -e" with "^{commit}" succeeds only when the object exists in this checkout and is
    // a commit.
    EXPECT_TRUE(git({"cat-file", "-e", commit + "^{commit}"}).first) << commit.toStdString() << " is no commit here";
}

TEST(ApplicationInformationCard, ReleaseNotesOpenTheDocumentationSite)
{
    PageFixture fixture;
    ApplicationInformationCard card(fixture.container);
    auto* notes = card.findChild<QToolButton*>("releaseNotesButton");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "Release Notes");
    card.show();
    QTest::mouseClick(notes, Qt::LeftButton);
    // One click opens exactly one URL through the recording launcher.
    ASSERT_EQ(fixture.launcher->opened.size(), 1u);
    EXPECT_EQ(fixture.launcher->opened[0], QUrl(documentationSiteUrl("/docs/release-note/korvane-tool-release-note")));
    // Besides matching documentationSiteUrl, the URL must end in the release note path, whatever
    // base the site has.
    EXPECT_TRUE(fixture.launcher->opened[0].toString().endsWith("/docs/release-note/korvane-tool-release-note"));
}

TEST(ApplicationInformationCard, CheckForUpdatesOpensTheDialog)
{
    PageFixture fixture;
    QWidget window;
    // The card is owned by `window`, so the dialog it opens can be found as a child of the window.
    auto* card = new ApplicationInformationCard(fixture.container, &window);
    window.show();
    QTest::mouseClick(card->findChild<QToolButton*>("checkForUpdatesButton"), Qt::LeftButton);
    auto* dialog = window.findChild<UpdateCheckDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Opening the dialog starts exactly one request on the fake fetcher.
    EXPECT_EQ(fixture.fetcher->requests, 1);
    dialog->reject();
}

// The licence page's list, and the text shown for each of its rows.
std::vector<std::pair<QString, QString>> listedLicenses(LicensePage& page)
{
    // Selects each row in turn and reads the text the page shows for it, so it moves the page's
    // current row and leaves it on the last one.
    std::vector<std::pair<QString, QString>> listed;
    for (int row = 0; row < page.packageList()->count(); ++row) {
        page.packageList()->setCurrentRow(row);
        listed.emplace_back(page.packageList()->item(row)->text(), page.licenseText()->toPlainText());
    }
    return listed;
}

TEST(ApplicationInformationCard, LicencesListTheRegisteredOnes)
{
    // The extra licence is registered before the card and its page are built, so the page lists
    // it.
    LicenseRegistry::addLicense([] { return std::vector<LicenseEntry>{{{"Barlow"}, "SIL Open Font License 1.1", "OFL-1.1"}}; });
    PageFixture fixture;
    QWidget window;
    auto* card = new ApplicationInformationCard(fixture.container, &window);
    window.show();
    QTest::mouseClick(card->findChild<QToolButton*>("licensesButton"), Qt::LeftButton);
    auto* page = window.findChild<LicensePage*>();
    ASSERT_NE(page, nullptr);
    const QImage icon = page->findChild<QLabel*>("appIcon")->pixmap().toImage();
    ASSERT_FALSE(icon.isNull());
    // A single pixel, a little left of the centre and in the upper quarter of the icon, is
    // compared to a fixed colour.
    EXPECT_EQ(icon.pixelColor(icon.width() / 2 - 4, icon.height() / 4 + 4).name(), QString("#f7630c"))
        << "our own picture, not the stand-in";
    // The licence page shows the version without the build number.
    EXPECT_FALSE(page->findChild<QLabel*>("appVersion")->text().contains('+')) << "no build number";
    EXPECT_EQ(page->findChild<QLabel*>("legalNotice")->text(), LicensePage::legalNotice);
    EXPECT_EQ(page->windowTitle(), "Licenses");
    bool found = false;
    for (const auto& [name, text] : listedLicenses(*page))
        if (name.contains("Barlow")) {
            found = true;
            EXPECT_TRUE(text.contains("SIL Open Font License 1.1")) << text.toStdString();
        }
    EXPECT_TRUE(found);
    page->reject();
}

TEST(LicensePage, NamesEveryLinkedComponentWithItsLicenceText)
{
    // The third-party licences are registered before the page is built, so its list holds them.
    registerThirdPartyLicenses();
    const PackageInfo package{"Korvane Tool", "1.0.0", "1"};
    LicensePage page(package);
    std::map<QString, QString> texts;
    for (const auto& [name, text] : listedLicenses(page))
        texts[name] = text;
    struct Expected {
        QString row;
        QString inText;
    };
    // Rows are named with the component and its licence on two lines; Qt is listed twice so that
    // its one text is checked for two phrases.
    for (const Expected& e : {Expected{"Qt\nLGPL-3.0", "GNU LESSER GENERAL PUBLIC LICENSE"}, Expected{"Qt\nLGPL-3.0", "Qt"},
             Expected{"hidapi\nGPL-3.0 or BSD-3-Clause or HIDAPI", "Alan Ott"},
             Expected{"nlohmann-json\nMIT", "Niels Lohmann"}, Expected{"spdlog\nMIT", "Gabi Melman"},
             Expected{"fmt\nMIT", "Victor Zverovich"}}) {
        // The row is asserted first, because indexing the map with a missing row would add an
        // empty entry and hide the real failure.
        ASSERT_TRUE(texts.count(e.row)) << e.row.toStdString();
        EXPECT_TRUE(texts[e.row].contains(e.inText)) << e.row.toStdString() << " lacks " << e.inText.toStdString();
    }
}

TEST(LicensePage, TitleAndCloseFollowTheLocale)
{
    registerThirdPartyLicenses();
    const PackageInfo package{"Korvane Tool", "1.0.0", "1"};
    LicensePage page(package);
    auto* close = page.findChild<QDialogButtonBox*>("licenseButtons")->button(QDialogButtonBox::Close);
    // The English text of the Close button is kept so it can be compared once English is set back.
    const QString english = close->text();
    EXPECT_EQ(page.windowTitle(), "Licenses");
    // The list and the text are named for assistive technology: the title, the row shown.
    EXPECT_EQ(page.packageList()->accessibleName(), "Licenses");
    ASSERT_NE(page.packageList()->currentItem(), nullptr);
    // The text's name is the current row with its line break made ", ", so "Qt\nLGPL-3.0" would
    // read "Qt, LGPL-3.0".
    EXPECT_EQ(page.licenseText()->accessibleName(), page.packageList()->currentItem()->text().replace('\n', ", "));
    EXPECT_FALSE(page.licenseText()->accessibleName().isEmpty());
    {
        // The toolkit translations live only in this block; with them the standard Close button
        // also turns Japanese.
        QtToolkitTranslations toolkit(TranslationRegistry::instance());
        LocaleScope japanese(AppLocale::ja);
        ASSERT_TRUE(waitUntil([&] { return page.windowTitle() == QString::fromUtf8("ライセンス"); }))
            << page.windowTitle().toStdString();
        EXPECT_TRUE(close->text().contains(QString::fromUtf8("閉じる"))) << close->text().toStdString();
        EXPECT_EQ(page.packageList()->accessibleName(), QString::fromUtf8("ライセンス"));
    }
    // Once the scope has set English back, the title and the Close button return to their English
    // texts.
    ASSERT_TRUE(waitUntil([&] { return page.windowTitle() == "Licenses"; }));
    EXPECT_EQ(close->text(), english);
}

} // namespace

namespace {

// The menu label and the dialog title read alike in English but not in Japanese.
TEST(ApplicationInformationCard, JapaneseMenuLabelAndDialogTitleDiffer)
{
    PageFixture fixture;
    QWidget window;
    auto* card = new ApplicationInformationCard(fixture.container, &window);
    window.show();
    LocaleScope japanese(AppLocale::ja);
    // The menu label carries an ellipsis, "更新の確認…", while the dialog title below has none.
    ASSERT_TRUE(waitUntil([&] { return labelTexts(*card, "rowTitle").contains(QStringLiteral("更新の確認…")); }))
        << labelTexts(*card, "rowTitle").join("|").toStdString();
    QTest::mouseClick(card->findChild<QToolButton*>("checkForUpdatesButton"), Qt::LeftButton);
    auto* dialog = window.findChild<UpdateCheckDialog*>();
    ASSERT_NE(dialog, nullptr);
    QStringList texts;
    for (auto* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("更新の確認"))) << texts.join("|").toStdString();
    // The dialog's first push button reads the Japanese for Cancel.
    EXPECT_EQ(dialog->findChildren<QPushButton*>().value(0)->text(), QStringLiteral("キャンセル"));
    dialog->reject();
}

} // namespace
