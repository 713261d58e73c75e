#pragma once

#include "i18n/app_locale.h"

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace korvane {

class TranslationRegistry;

// Qt's own texts (file dialogs, standard buttons, context menus) in the locale of the text tables:
// while it is Japanese, Qt's Japanese translations are installed, otherwise none. Follows every
// locale change; the translations are loaded only the first time Japanese is asked for.
class QtToolkitTranslations : public QObject {
    Q_OBJECT

public:
    // `directory` holds Qt's translation files (qtbase_ja.qm); Qt's installed ones by default.
    explicit QtToolkitTranslations(TranslationRegistry& registry, QString directory = QString(),
        QObject* parent = nullptr);
    ~QtToolkitTranslations() override;

    bool installed() const { return installed_; }

private:
    void follow(AppLocale locale);

    TranslationRegistry& registry_;
    QString directory_;
    std::unique_ptr<QTranslator> japanese_;
    bool loadTried_ = false;
    bool installed_ = false;
    int listener_;
};

} // namespace korvane
