/*
 * Builds the toolbar's more button and its flyout with file, preset, keyboard and update entries.
 * Each entry is an action that closes the flyout and then runs its command on actions_. Every
 * action is recorded with its glyph in icons_, so applyIcons can redraw all icons in the theme's
 * text colour on each theme change. Actions are created with empty text: retranslate writes their
 * texts, applyEnabling sets their states from flags_, and openFlyout places the menu above the
 * button, or below it when there is no room above.
 */
#include "shell/menus/global_action_menu.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/ui_theme.h"

#include <QMenu>
#include <QScreen>

namespace korvane {

namespace {

QString textOf(const std::string& value)
{
    return QString::fromStdString(value);
}

constexpr int glyphSize = 16;

} // namespace

GlobalActionMenu::GlobalActionMenu(ProviderContainer& container, QWidget* parent)
    : QToolButton(parent)
    , GlobalMenuEntries(container, parent)
{
    setObjectName("globalActionMenu");
    setAutoRaise(true);
    setIconSize(QSize(glyphSize, glyphSize));
    setAccessibleName("More");

    flyout_ = new QMenu(this);
    flyout_->setObjectName("globalActionFlyout");
    // Submenus start without a title; retranslate gives them one.
    file_ = flyout_->addMenu(QString());
    file_->setToolTipsVisible(true);
    icons_.emplace_back(file_->menuAction(), IconGlyph::document);
    save_ = entry(file_, IconGlyph::save, [this] { actions_.save(); });
    open_ = entry(file_, IconGlyph::openFile, [this] { actions_.open(); });

    preset_ = flyout_->addMenu(QString());
    preset_->setToolTipsVisible(true);
    icons_.emplace_back(preset_->menuAction(), IconGlyph::preset);
    for (std::size_t i = 0; i < presetMenuOrder.size(); ++i) {
        // A separator follows the first two presets in presetMenuOrder.
        if (i == 2)
            preset_->addSeparator();
        const PresetType type = presetMenuOrder[i];
        presets_[type] = entry(preset_, IconGlyph::preset, [this, type] { actions_.loadPreset(type); });
        // Preset labels are set once here from presetDisplayName; retranslate changes only their
        // tooltips.
        presets_[type]->setText(textOf(presetDisplayName(type)));
    }

    flyout_->addSeparator();
    keyboard_ = new QMenu(flyout_);
    keyboard_->setToolTipsVisible(true);
    uploadAll_ = entry(keyboard_, IconGlyph::upload, [this] { actions_.uploadAll(); });
    downloadAll_ = entry(keyboard_, IconGlyph::download, [this] { actions_.downloadAll(); });
    keyboard_->addSeparator();
    resetAll_ = entry(keyboard_, IconGlyph::reset, [this] { actions_.resetAll(); });
    // Both forms exist for good; the flags pick the one shown.
    keyboardSubmenuEntry_ = flyout_->addMenu(keyboard_);
    icons_.emplace_back(keyboardSubmenuEntry_, IconGlyph::keyboard);
    keyboardOffline_ = flyout_->addAction(QString());
    // The offline form is a disabled plain entry with the same label, shown in place of the
    // submenu.
    keyboardOffline_->setEnabled(false);
    icons_.emplace_back(keyboardOffline_, IconGlyph::keyboard);

    flyout_->addSeparator();
    checkForUpdates_ = entry(flyout_, IconGlyph::sync, [this] { actions_.checkForUpdates(); });

    connect(this, &QToolButton::clicked, this, &GlobalActionMenu::openFlyout);
    connect(&UiTheme::current(), &UiTheme::changed, this, &GlobalActionMenu::applyIcons);
    applyIcons();
    followLanguageAndSession(this);
}

GlobalActionMenu::~GlobalActionMenu() = default;

QAction* GlobalActionMenu::entry(QMenu* menu, IconGlyph icon, std::function<void()> run)
{
    // The flyout closes first, then the entry's command runs with its questions.
    QAction* action = menu->addAction(QString());
    // The command is moved into the slot, so each action owns its copy; the context this ends the
    // connection together with the menu.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        flyout_->close();
        run();
    });
    icons_.emplace_back(action, icon);
    return action;
}

void GlobalActionMenu::applyIcons()
{
    // The button and every recorded action, submenu entries included, take the same theme text
    // colour.
    const QColor ink = UiTheme::current().text();
    setIcon(iconGlyphIcon(IconGlyph::more, ink, glyphSize));
    for (const auto& [action, glyph] : icons_)
        action->setIcon(iconGlyphIcon(glyph, ink, glyphSize));
}

void GlobalActionMenu::retranslate()
{
    const auto& t = globalTranslations();
    const auto& menu = t.globalActionMenu();
    file_->setTitle(textOf(menu.file().label()));
    save_->setText(textOf(menu.save().label()));
    save_->setToolTip(textOf(menu.save().tooltip()));
    open_->setText(textOf(menu.open().label()));
    open_->setToolTip(textOf(menu.open().tooltip()));
    preset_->setTitle(textOf(menu.preset().label()));
    for (auto& [type, action] : presets_)
        action->setToolTip(textOf(menu.preset().tooltip({.preset = presetDisplayName(type)})));
    keyboard_->setTitle(textOf(menu.keyboard().label()));
    keyboardOffline_->setText(textOf(menu.keyboard().label()));
    uploadAll_->setText(textOf(menu.keyboard().upload().label()));
    uploadAll_->setToolTip(textOf(menu.keyboard().upload().tooltip()));
    downloadAll_->setText(textOf(menu.keyboard().download().label()));
    downloadAll_->setToolTip(textOf(menu.keyboard().download().tooltip()));
    resetAll_->setText(textOf(menu.keyboard().reset().label()));
    resetAll_->setToolTip(textOf(menu.keyboard().reset().tooltip()));
    checkForUpdates_->setText(textOf(t.updateCheck().menu().label()));
}

void GlobalActionMenu::applyEnabling()
{
    const auto enabled = actionMenuEnablement(flags_);
    // A disabled button also emits no clicked signal, so the flyout cannot be opened.
    setEnabled(enabled.button);
    save_->setEnabled(enabled.save);
    open_->setEnabled(enabled.open);
    for (auto& [type, action] : presets_)
        action->setEnabled(enabled.presets);
    // Exactly one of the two keyboard forms is visible at any time.
    keyboardSubmenuEntry_->setVisible(enabled.keyboardSubmenu);
    keyboardOffline_->setVisible(!enabled.keyboardSubmenu);
    uploadAll_->setEnabled(enabled.uploadAll);
    downloadAll_->setEnabled(enabled.downloadAll);
    resetAll_->setEnabled(enabled.resetAll);
}

void GlobalActionMenu::openFlyout()
{
    const QSize size = flyout_->sizeHint();
    const QPoint topCentre = mapToGlobal(QPoint(width() / 2, 0));
    // Centred above the button: a 200×300 flyout over a top centre at (500, 900) opens at (400,
    // 600).
    QPoint at(topCentre.x() - size.width() / 2, topCentre.y() - size.height());
    const QScreen* shown = screen();
    // If the top edge would pass the screen's available top, the flyout opens at the button's
    // bottom edge instead, still centred; with no known screen it stays above.
    if (shown && at.y() < shown->availableGeometry().top())
        at.setY(mapToGlobal(QPoint(0, height())).y());
    flyout_->popup(at);
}

} // namespace korvane
