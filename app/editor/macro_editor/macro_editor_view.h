#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;

namespace korvane {

class CurrentMacroIndex;
class EditMacroConfigDialog;
class FlowLayout;
class KeycapTextsSource;
class MacroBindingItem;
class MacroIndexSelectView;
class MacroProvider;
class ProviderContainer;
class StringToKeyPressDialog;

// The MACRO tab: the macro chooser, the add and settings buttons, and the chosen macro's steps.
// Every change goes to the macros editor at once; a change of steps touches only the items it concerns.
class MacroEditorView : public QWidget {
    Q_OBJECT

public:
    explicit MacroEditorView(ProviderContainer& container, QWidget* parent = nullptr);
    ~MacroEditorView() override;

    // How many steps the shown macro may still take: 0 while nothing is loaded.
    int room() const;
    int macroIndex() const;

    MacroIndexSelectView* macroSelector() const { return selector_; }
    QPushButton* addKeyButton() const { return addKey_; }
    QPushButton* addStringButton() const { return addString_; }
    QPushButton* settingsButton() const { return settings_; }
    QScrollArea* stepScroll() const { return scroll_; }
    // In step order: item i shows step i.
    const std::vector<MacroBindingItem*>& items() const { return items_; }

    // What the buttons open; each dialog deletes itself when closed.
    StringToKeyPressDialog* openStringToKeyPressDialog();
    EditMacroConfigDialog* openEditMacroConfigDialog();

private:
    void watchMacro();
    void syncSteps();
    void refreshButtons();
    void retranslate();
    void addKey();

    ProviderContainer& container_;
    std::shared_ptr<CurrentMacroIndex> macroIndex_;
    std::shared_ptr<MacroProvider> macro_;
    std::shared_ptr<KeycapTextsSource> texts_;
    MacroIndexSelectView* selector_ = nullptr;
    QPushButton* addKey_ = nullptr;
    QPushButton* addString_ = nullptr;
    QPushButton* settings_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* stepBox_ = nullptr;
    FlowLayout* steps_ = nullptr;
    std::vector<MacroBindingItem*> items_;
    int localeListener_ = -1;
};

} // namespace korvane
