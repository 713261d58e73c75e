#include "shell_fixture.h"
#include "support/loaded_preset.h"
#include "update_fakes.h"

#include "editor/keymap_page/layer_key_cell.h"
#include "editor/macro_editor/macro_binding_item.h"
#include "editor/macro_editor/macro_editor_view.h"
#include "editor/param_editors/keycode_suggest_box.h"
#include "i18n/app_locale.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/behavior/key_behaviors.h"
#include "shell/navigation/quit_confirm_dialog.h"
#include "shell/root/root_app.h"
#include "shell/router/router_view.h"
#include "shell/router/app_router.h"
#include "shell/update/update_check_dialog.h"
#include "state/macros_editor.h"
#include "ui/content_dialog.h"
#include "ui/overlay_dialog.h"
#include "ui/ui_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

// Roles a user operates; each needs a name even where it takes no keyboard focus.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    return QString("%1 '%2' (role %3)")
        .arg(object ? object->metaObject()->className() : "?")
        .arg(object ? object->objectName() : QString())
        .arg(int(node->role()));
}

// What the tree holds under `node` that shows: every unnamed control (one of a control's roles, or
// focusable and holding nothing, as a painted control), and the names of the texts.
void walk(QAccessibleInterface* node, QStringList& unnamed, QStringList& texts, int depth = 0)
{
    if (!node || !node->isValid() || depth > 64 || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    // Whatever takes the focus is told by name, a container too (a scroll area, a tab view).
    if ((isControl(node->role()) || node->state().focusable) && name.isEmpty())
        unnamed << describe(node);
    if (node->role() == QAccessible::StaticText && !name.isEmpty())
        texts << name;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), unnamed, texts, depth + 1);
}

struct Walked {
    QStringList unnamed;
    QStringList texts;
};

Walked walkFrom(QWidget* widget)
{
    Walked walked;
    walk(QAccessible::queryAccessibleInterface(widget), walked.unnamed, walked.texts);
    return walked;
}

OverlayDialog* shownDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<OverlayDialog*>(top); dialog && dialog->isVisible())
            return dialog;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* dialog : top->findChildren<OverlayDialog*>())
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

// Opens a dialog by `open` (which may wait for it), walks it once shown, after `prepare` where
// given, and closes it.
Walked walkDialog(const std::function<void()>& open, const std::function<void(OverlayDialog&)>& prepare = {})
{
    Walked walked;
    bool done = false;
    std::function<void()> poll;
    poll = [&] {
        if (OverlayDialog* dialog = shownDialog()) {
            if (prepare)
                prepare(*dialog);
            walked = walkFrom(dialog);
            dialog->reject();
            done = true;
            return;
        }
        QTimer::singleShot(10, poll);
    };
    QTimer::singleShot(0, poll);
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000)) << "no dialog opened";
    EXPECT_TRUE(QTest::qWaitFor([] { return shownDialog() == nullptr; }, 5000)) << "the dialog stayed";
    return walked;
}

// Every page and dialog the way a user reaches them: no control without a name, in `locale`.
void expectEveryControlNamed(AppLocale locale)
{
    ASSERT_TRUE(switchLocale(locale));
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(std::make_shared<FakeWindowManager>())));
    container.read<WindowManager>().setPreventClose(true);
    testsupport::loadPreset(container);

    QWidget window;
    RootApp* root = new RootApp(container, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    window.resize(1200, 860);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::string language(languageCode(locale));
    const auto expectNamed = [&](const Walked& walked, const std::string& where) {
        EXPECT_TRUE(walked.unnamed.isEmpty()) << language << " " << where << ": " << walked.unnamed.join("; ").toStdString();
    };

    auto& router = container.read<AppRouter>();
    auto* view = root->findChild<RouterView*>();
    ASSERT_NE(view, nullptr);
    QWidget* previous = nullptr;
    for (const QString& path : {QString("/"), QString("/edit/keymap"), QString("/edit/device_config"), QString("/settings"),
             QString("/tools/keyboard_event_test")}) {
        router.go(path);
        // The page of the path shows (a page change may show it a turn later).
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QWidget* page = view->page();
            return page && page != previous && page->isVisible();
        })) << path.toStdString();
        previous = view->page();
        const Walked walked = walkFrom(&window);
        expectNamed(walked, path.toStdString());
        if (path == "/") {
            // The status chip is in the tree, telling the keyboard's state.
            const QString offline = QString::fromStdString(globalTranslations().configLoadPage().chip().offline());
            EXPECT_TRUE(walked.texts.contains(offline)) << language << ": " << walked.texts.join("; ").toStdString();
        }
    }

    // The keymap page's MACRO tab, and the dialogs of both tabs.
    router.go("/edit/keymap");
    LayerKeyCell* cell = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (LayerKeyCell* each : window.findChildren<LayerKeyCell*>())
            if (each->isVisible())
                cell = each;
        return cell != nullptr;
    }));
    // With a text in it, the key-code box shows Qt's clear button, which the walk then meets; it
    // has the controls' own name for it.
    const QString clear = uiText("controlNames.clear");
    const auto typeAKeyCode = [&](OverlayDialog& dialog) {
        QStringList buttons;
        for (KeycodeSuggestBox* box : dialog.findChildren<KeycodeSuggestBox*>()) {
            if (!box->isVisible())
                continue;
            auto* edit = box->findChild<QLineEdit*>();
            edit->setText("a");
            for (QToolButton* button : edit->findChildren<QToolButton*>())
                if (button->isVisible())
                    buttons << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        }
        EXPECT_TRUE(buttons.contains(clear)) << language << ": " << buttons.join("; ").toStdString();
    };
    expectNamed(walkDialog([&] { cell->openKeyActionDialog(); }, typeAKeyCode), "key-action dialog");
    QTabWidget* tabs = nullptr;
    for (QTabWidget* each : window.findChildren<QTabWidget*>())
        if (each->isVisible() && each->count() == 2)
            tabs = each;
    ASSERT_NE(tabs, nullptr);
    // A step of the macro shown, which the walk must find named.
    container.read<MacrosEditor>().addBindings(0, {KeyPressBehavior::of(KeyCode(0x070004, 0))});
    tabs->setCurrentIndex(1);
    MacroEditorView* macros = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        macros = window.findChild<MacroEditorView*>();
        return macros && macros->isVisible() && macros->findChild<MacroBindingItem*>();
    }));
    expectNamed(walkFrom(&window), "MACRO tab");
    expectNamed(walkDialog([&] { macros->openStringToKeyPressDialog(); }), "string dialog");
    expectNamed(walkDialog([&] { macros->openEditMacroConfigDialog(); }), "macro settings dialog");
    tabs->setCurrentIndex(0);

    expectNamed(walkDialog([&] { showConfirmDialog(root, "Upload All", "Upload all settings."); }), "confirmation");
    expectNamed(walkDialog([&] { handleWindowClose(root, container.read<WindowManager>()); }), "quit question");
    expectNamed(walkDialog([&] { showUpdateCheckDialog(root, container); }), "update dialog");

    window.hide();
}

// Pages and dialogs name every control in English, the cells by layer, key and what their caps show.
TEST(AccessibilityWalk, EveryControlOfEveryPageAndDialogHasAName)
{
    expectEveryControlNamed(AppLocale::en);
}

TEST(AccessibilityWalk, EveryControlOfEveryPageAndDialogHasANameInJapanese)
{
    expectEveryControlNamed(AppLocale::ja);
    EXPECT_TRUE(switchLocale(AppLocale::en));
}

} // namespace
