/*
 * Builds the load page's warning bar for a settings file that the preference store refused. The
 * bar keeps the refusal and writes its title and reason in the current language, then writes them
 * again whenever the language changes. settingsFileNoticeOf builds the bar only when the store
 * holds a refusal.
 */
#include "shell/load_page/settings_file_notice.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/load_page/keyboard_info_bars.h"
#include "shell/settings_page/locale_follower.h"
#include "state/settings/preference_store.h"

#include <QLabel>

namespace korvane {

namespace {

// Maps each refusal reason to the problem kind used by the text; notRegular, and any value outside
// the listed cases, reaches the return after the switch and gives notRegular.
TextSettingsFileProblem textProblemOf(PreferenceStoreRefusal::Reason reason)
{
    switch (reason) {
    case PreferenceStoreRefusal::Reason::tooLarge:
        return TextSettingsFileProblem::tooLarge;
    case PreferenceStoreRefusal::Reason::fifo:
        return TextSettingsFileProblem::fifo;
    case PreferenceStoreRefusal::Reason::folder:
        return TextSettingsFileProblem::folder;
    case PreferenceStoreRefusal::Reason::unreadable:
        return TextSettingsFileProblem::unreadable;
    case PreferenceStoreRefusal::Reason::unwritable:
        return TextSettingsFileProblem::unwritable;
    case PreferenceStoreRefusal::Reason::notRegular:
        break;
    }
    return TextSettingsFileProblem::notRegular;
}

class SettingsFileNotice final : public LoadPageInfoBar {
public:
    // The label becomes the bar's content and is also kept in content_ for showTexts to write
    // into; follower_ is declared after refusal_ and content_, so both exist before its callback
    // can run.
    SettingsFileNotice(PreferenceStoreRefusal refusal, QLabel* content, QWidget* parent)
        : LoadPageInfoBar(InfoBarSeverity::warning, QString(), content, parent)
        , refusal_(std::move(refusal))
        , content_(content)
        , follower_(this, [this] { showTexts(); })
    {
        content_->setObjectName("settingsFileNoticeText");
        content_->setWordWrap(true);
        showTexts();
    }

private:
    void showTexts()
    {
        const auto& texts = globalTranslations().settingsFile().notRead();
        setTitle(QString::fromStdString(texts.title()));
        const std::string why = texts.reason({.kind = textProblemOf(refusal_.reason), .file = refusal_.file});
        // Reason and session-only note share one label on two lines, the reason first.
        content_->setText(QString::fromStdString(why + "\n" + texts.sessionOnly()));
    }

    PreferenceStoreRefusal refusal_;
    QLabel* content_;
    LocaleFollower follower_;
};

} // namespace

QWidget* buildSettingsFileNotice(const PreferenceStoreRefusal& refusal, QWidget* parent)
{
    // Each notice gets its own new label, which the constructor names, wraps and fills.
    return new SettingsFileNotice(refusal, new QLabel, parent);
}

QWidget* settingsFileNoticeOf(const PreferenceStore& store, QWidget* parent)
{
    const auto refusal = store.refusal();
    // With no refusal the file was read, so the caller gets nullptr and shows no notice.
    return refusal ? buildSettingsFileNotice(*refusal, parent) : nullptr;
}

} // namespace korvane
