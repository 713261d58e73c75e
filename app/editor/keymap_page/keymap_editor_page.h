#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

class QScrollArea;
class QTabWidget;
class QVBoxLayout;

namespace korvane {

class CurrentLayerIndex;
class CustomChoiceChip;
class KeyPickerPanel;
class KeyboardLayoutView;
class LoadedConfigKeycapTextsSource;
class EditedModelLabel;
struct KeyboardModel;
class KeymapCommandBar;
class KorvaneConfigViewState;
class LayerKeyCell;
class MacroEditorView;
class ProviderContainer;

// The chips of the loaded layers, layer 0 at the bottom; a chip selects its layer.
class LayerIndexSelectView : public QWidget {
    Q_OBJECT

public:
    LayerIndexSelectView(ProviderContainer& container, std::shared_ptr<CurrentLayerIndex> layer, QWidget* parent = nullptr);

    const std::vector<CustomChoiceChip*>& chips() const { return chips_; }

private:
    void rebuild();
    void select();

    ProviderContainer& container_;
    std::shared_ptr<CurrentLayerIndex> layer_;
    QScrollArea* scroll_ = nullptr;
    std::vector<CustomChoiceChip*> chips_;
};

// The LAYER tab: the layer selector beside the selected layer's keyboard, the key picker below.
class LayerEditorView : public QWidget {
    Q_OBJECT

public:
    explicit LayerEditorView(ProviderContainer& container, QWidget* parent = nullptr);
    ~LayerEditorView() override;

    LayerIndexSelectView* layerSelector() const { return selector_; }
    // None while no known model is loaded.
    KeyboardLayoutView* keyboard() const { return keyboard_; }
    LayerKeyCell* cell(int index) const;
    KeyPickerPanel* picker() const { return picker_; }
    // The tab's Tab stops come right after `previous` (the tab bar).
    void followInTabOrder(QWidget* previous);

private:
    void rebuildKeyboard();
    KeyboardLayoutView* newKeyboard(const KeyboardModel& model, bool keysNow);
    void prepareKeyboard();
    void warmUpKeyTexts();
    void showLayer();
    void orderFocusChain();

    ProviderContainer& container_;
    std::shared_ptr<CurrentLayerIndex> layer_;
    std::shared_ptr<LoadedConfigKeycapTextsSource> texts_;
    QVBoxLayout* keyboardBox_ = nullptr;
    LayerIndexSelectView* selector_ = nullptr;
    KeyboardLayoutView* keyboard_ = nullptr;
    // The model the keyboard was drawn for.
    const KeyboardModel* model_ = nullptr;
    // Before the first load: the connected keyboard's drawing, hidden and built a few keys per
    // turn, so that the load's end only has to show it.
    KeyboardLayoutView* prepared_ = nullptr;
    const KeyboardModel* preparedModel_ = nullptr;
    std::int64_t preparedCode_ = 0;
    KeyPickerPanel* picker_ = nullptr;
    QWidget* tabPrevious_ = nullptr;
};

// "/edit/keymap": the title, the model, the command bar and the LAYER and MACRO tabs.
class KeymapEditorPage : public QWidget {
    Q_OBJECT

public:
    explicit KeymapEditorPage(ProviderContainer& container, QWidget* parent = nullptr);

    KeymapCommandBar* commandBar() const { return commandBar_; }
    EditedModelLabel* modelLabel() const { return modelLabel_; }
    QTabWidget* tabs() const { return tabs_; }
    LayerEditorView* layerEditor() const { return layerEditor_; }
    MacroEditorView* macroEditor() const { return macroEditor_; }

private:
    ProviderContainer& container_;
    KeymapCommandBar* commandBar_ = nullptr;
    EditedModelLabel* modelLabel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    LayerEditorView* layerEditor_ = nullptr;
    MacroEditorView* macroEditor_ = nullptr;
};

} // namespace korvane
