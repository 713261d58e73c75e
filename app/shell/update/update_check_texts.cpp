/*
 * Joins the translated fetch-failed text, a line break and either the time-out hint or the retry
 * hint, chosen by `timeout`.
 */
#include "shell/update/update_check_texts.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"

namespace korvane {

QString updateCheckErrorText(bool timeout)
{
    const QString hint = timeout ? QStringLiteral("通信がタイムアウトしました。ネットワーク接続をご確認ください。")
                                 : QStringLiteral("時間をおいて再試行してください。");
    return QString::fromStdString(globalTranslations().updateCheck().error().fetchFailed()) + "\n" + hint;
}

} // namespace korvane
