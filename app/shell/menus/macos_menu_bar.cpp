#include "shell/menus/macos_menu_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/window/window_manager.h"
#include "state/provider_container.h"
#include "ui/ui_texts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#ifdef Q_OS_MACOS
#include <QApplication>
#include <QMessageBox>
#endif

namespace korvane {

namespace {

// The letter of each menu for Alt and that letter, in every language: a title that holds it is
// underlined there, one that does not (the Japanese) is still reached by it.
QChar mnemonicOf(const QMenu* menu)
{
    return menu->property("mnemonic").toChar();
}

// `title` with its first `letter` marked as the menu's mnemonic; ampersands of its own kept as text.
QString withMnemonic(QString title, QChar letter)
{
    title.replace('&', "&&");
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i].toUpper() == letter.toUpper() && (i == 0 || title[i - 1] != '&')) {
            title.insert(i, '&');
            break;
        }
    }
    return title;
}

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
    file_->setProperty("mnemonic", QChar('F'));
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
#ifndef Q_OS_MACOS
    // Where the application menu's Quit goes off macOS: the close button's question, no shortcut.
    file_->addSeparator();
    quit_ = file_->addAction(QString(), this, [this] { windowManager_.close(); });
    quit_->setObjectName("quitAction");
#endif

    keyboard_ = addMenu(QString());
    keyboard_->setObjectName("keyboardMenu");
    keyboard_->setProperty("mnemonic", QChar('K'));
    uploadAll_ = keyboard_->addAction(QString(), this, [this] { actions_.uploadAll(); });
    downloadAll_ = keyboard_->addAction(QString(), this, [this] { actions_.downloadAll(); });
    keyboard_->addSeparator();
    resetAll_ = keyboard_->addAction(QString(), this, [this] { actions_.resetAll(); });

    window_ = addMenu(QString());
    window_->setObjectName("windowMenu");
    window_->setProperty("mnemonic", QChar('W'));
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
    help_->setProperty("mnemonic", QChar('H'));
    checkForUpdates_ = help_->addAction(QString(), this, [this] { actions_.checkForUpdates(); });
    help_->addSeparator();
    docs_ = help_->addAction(QString(), this, [this] { actions_.openDocs(); });

#ifndef Q_OS_MACOS
    // F10 opens the first menu, as in the other programs of the Linux desktops; Alt and a letter of a
    // title without that letter open its menu as the mnemonic of a title with it does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] { openMenuOf(mnemonicOf(file_)); });
    for (QMenu* menu : {file_, keyboard_, window_, help_}) {
        const QChar letter = mnemonicOf(menu);
        auto* alt = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())), this);
        alt->setContext(Qt::WindowShortcut);
        alt->setObjectName(QString("altShortcut") + letter);
        connect(alt, &QShortcut::activated, this, [this, letter] { openMenuOf(letter); });
        altShortcuts_[menu] = alt;
    }
#endif

    followLanguageAndSession(this);
}

MacosMenuBar::~MacosMenuBar() = default;

void MacosMenuBar::retranslate()
{
    const auto& t = globalTranslations();
    const auto& menu = t.globalActionMenu();
    setMenuTitle(file_, text(menu.file().label()));
    save_->setText(text(menu.save().label()));
    open_->setText(text(menu.open().label()));
    preset_->setTitle(text(menu.preset().label()));
    setMenuTitle(keyboard_, text(menu.keyboard().label()));
    uploadAll_->setText(text(menu.keyboard().upload().label()));
    downloadAll_->setText(text(menu.keyboard().download().label()));
    resetAll_->setText(text(menu.keyboard().reset().label()));
    setMenuTitle(window_, text(t.macosMenu().window()));
    setMenuTitle(help_, text(t.macosMenu().help()));
    if (quit_)
        quit_->setText(text(t.common().widget().quit()));
    checkForUpdates_->setText(text(t.updateCheck().menu().label()));
    docs_->setText(text(t.common().hyperLinkText().docsSite()));
    updateWindowEntries();
}

void MacosMenuBar::setMenuTitle(QMenu* menu, const QString& title)
{
#ifdef Q_OS_MACOS
    menu->setTitle(title);
#else
    const QString marked = withMnemonic(title, mnemonicOf(menu));
    menu->setTitle(marked);
    // The menu bar's own mnemonic takes Alt and the letter where the title underlines it; two
    // shortcuts on one key would each leave it to the other.
    if (auto found = altShortcuts_.find(menu); found != altShortcuts_.end())
        found->second->setEnabled(marked.count('&') == title.count('&') * 2);
#endif
}

bool MacosMenuBar::openMenuOf(QChar letter)
{
    for (QMenu* menu : {file_, keyboard_, window_, help_}) {
        if (mnemonicOf(menu) == letter.toUpper() && menu->menuAction()->isVisible()) {
            setActiveAction(menu->menuAction());
            // As the bar's own mnemonic opens it: on its first entry, so Return runs that entry.
            for (QAction* entry : menu->actions()) {
                if (!entry->isSeparator() && entry->isVisible() && entry->isEnabled()) {
                    menu->setActiveAction(entry);
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

void MacosMenuBar::keyPressEvent(QKeyEvent* event)
{
    // Alt, released, then a letter: the bar itself finds only the letters its titles underline.
    if (hasFocus() && !(event->modifiers() & ~Qt::KeypadModifier) && event->text().size() == 1) {
        const QChar letter = event->text().front().toUpper();
        for (QMenu* menu : {file_, keyboard_, window_, help_}) {
            if (mnemonicOf(menu) == letter && !menu->title().contains('&')) {
                openMenuOf(letter);
                return;
            }
        }
    }
    QMenuBar::keyPressEvent(event);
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
