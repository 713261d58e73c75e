#pragma once

#include "ui/built_ahead.h"

#include <QWidget>

#include <chrono>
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
    // In step order: item i shows step i. While the tab is hidden the items follow the macro in
    // slices of the event loop's turns; asking for them brings them up to date first.
    const std::vector<MacroBindingItem*>& items();

    // What the buttons open; each dialog deletes itself when closed.
    StringToKeyPressDialog* openStringToKeyPressDialog();
    EditMacroConfigDialog* openEditMacroConfigDialog();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchMacro();
    void syncSteps();
    // Brings the items up to the shown macro's steps: `now`, all; `inSlices`, until the budget is
    // spent, each new item readied for its first show. Whether they are.
    bool syncStepsWithin(Build build, std::chrono::microseconds budget = {});
    void syncStepsInSlices();
    void refreshButtons();
    void retranslate();
    void addKey();
    // The divider and the step box are 400 wide, or as wide as there is room for.
    void fitStepBox();
    void orderFocusChain();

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
    int stepBoxWidth_;
    FlowLayout* steps_ = nullptr;
    std::vector<MacroBindingItem*> items_;
    // The items lag behind the macro's steps, and a slice work brings them up.
    bool stepsBehind_ = false;
    bool stepsInSlices_ = false;
    int localeListener_ = -1;
};

} // namespace korvane
