#include "shell/menus/macos_menu_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/window/window_manager.h"
#include "state/provider_container.h"

#include <QCoreApplication>
#include <QMenu>

#ifdef Q_OS_MACOS
#include <QApplication>
#include <QMessageBox>
#endif

namespace korvane {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

} // namespace

MacosMenuBar::MacosMenuBar(ProviderContainer& container, QWidget* dialogParent, QWidget* parent)
    : QMenuBar(parent)
    , GlobalMenuEntries(container, dialogParent)
    , windowManager_(container.read<WindowManager>())
{
    setObjectName("macosMenuBar");
    setNativeMenuBar(true);

#ifdef Q_OS_MACOS
    // The platform's application menu: Qt moves entries with these roles there and adds
    // Services, Hide, Hide Others and Show All itself.
    QMenu* app = addMenu("Korvane Tool");
    QAction* about = app->addAction("About Korvane Tool", this, [] {
        QMessageBox::about(nullptr, "Korvane Tool", "Korvane Tool " + QCoreApplication::applicationVersion());
    });
    about->setMenuRole(QAction::AboutRole);
    QAction* quit = app->addAction("Quit Korvane Tool", qApp, &QCoreApplication::quit);
    quit->setMenuRole(QAction::QuitRole);
#endif

    file_ = addMenu(QString());
    file_->setObjectName("fileMenu");
    save_ = file_->addAction(QString(), this, [this] { actions_.save(); });
    open_ = file_->addAction(QString(), this, [this] { actions_.open(); });
    file_->addSeparator();
    preset_ = file_->addMenu(QString());
    preset_->setObjectName("presetMenu");
    for (std::size_t i = 0; i < presetMenuOrder.size(); ++i) {
        if (i == 2)
            preset_->addSeparator();
        const PresetType type = presetMenuOrder[i];
        // The preset names are the same in every language.
        presets_[type] = preset_->addAction(text(presetDisplayName(type)), this, [this, type] { actions_.loadPreset(type); });
    }

    keyboard_ = addMenu(QString());
    keyboard_->setObjectName("keyboardMenu");
    uploadAll_ = keyboard_->addAction(QString(), this, [this] { actions_.uploadAll(); });
    downloadAll_ = keyboard_->addAction(QString(), this, [this] { actions_.downloadAll(); });
    keyboard_->addSeparator();
    resetAll_ = keyboard_->addAction(QString(), this, [this] { actions_.resetAll(); });

    window_ = addMenu(QString());
    window_->setObjectName("windowMenu");
    minimize_ = window_->addAction(QString(), this, [this] { windowManager_.minimize(); });
    maximize_ = window_->addAction(QString(), this, [this] { windowManager_.toggleMaximized(); });
#ifdef Q_OS_MACOS
    window_->addSeparator();
    bringAllToFront_ = window_->addAction("Bring All to Front", this, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                top->raise();
    });
#endif
    // Maximize or Restore, as the window stands when the menu opens.
    connect(window_, &QMenu::aboutToShow, this, &MacosMenuBar::updateWindowEntries);

    help_ = addMenu(QString());
    help_->setObjectName("helpMenu");
    checkForUpdates_ = help_->addAction(QString(), this, [this] { actions_.checkForUpdates(); });
    help_->addSeparator();
    docs_ = help_->addAction(QString(), this, [this] { actions_.openDocs(); });

    followLanguageAndSession(this);
}

MacosMenuBar::~MacosMenuBar() = default;

void MacosMenuBar::retranslate()
{
    const auto& t = globalTranslations();
    const auto& menu = t.globalActionMenu();
    file_->setTitle(text(menu.file().label()));
    save_->setText(text(menu.save().label()));
    open_->setText(text(menu.open().label()));
    preset_->setTitle(text(menu.preset().label()));
    keyboard_->setTitle(text(menu.keyboard().label()));
    uploadAll_->setText(text(menu.keyboard().upload().label()));
    downloadAll_->setText(text(menu.keyboard().download().label()));
    resetAll_->setText(text(menu.keyboard().reset().label()));
    window_->setTitle(text(t.macosMenu().window()));
    help_->setTitle(text(t.macosMenu().help()));
    checkForUpdates_->setText(text(t.updateCheck().menu().label()));
    docs_->setText(text(t.common().hyperLinkText().docsSite()));
    updateWindowEntries();
}

void MacosMenuBar::applyEnabling()
{
    ++rebuilds_;
    const auto enabled = menuBarEnablement(flags_);
    save_->setEnabled(enabled.save);
    open_->setEnabled(enabled.open);
    for (auto& [type, action] : presets_)
        action->setEnabled(enabled.presets);
    uploadAll_->setEnabled(enabled.uploadAll);
    downloadAll_->setEnabled(enabled.downloadAll);
    resetAll_->setEnabled(enabled.resetAll);
}

void MacosMenuBar::updateWindowEntries()
{
    // The window manager's own entries: Qt's texts, in Qt's translation.
    minimize_->setText(QCoreApplication::translate("QMdiSubWindow", "Minimize"));
#ifdef Q_OS_MACOS
    maximize_->setText("Zoom");
#else
    maximize_->setText(windowManager_.isMaximized() ? QCoreApplication::translate("QMdiSubWindow", "Restore")
                                                    : QCoreApplication::translate("QMdiSubWindow", "Maximize"));
#endif
}

} // namespace korvane
