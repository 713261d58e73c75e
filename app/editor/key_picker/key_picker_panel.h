#pragma once

#include "model/keygroups/key_group_category.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QStackedWidget;

namespace korvane {

class CategorizedKeyMapAll;
class CurrentCategoryNotifier;
class CustomChoiceChip;
class FilteredKeyListCountMap;
class FilteredKeyMapNotifier;
class KeyGroupTree;
class KeyPickerSearchBox;
class KeycapTextsSource;
struct KeyboardModel;
class PickerKeyboard;
class ProviderContainer;
class SearchTextEntriedNotifier;

// Below the layer keyboard: the search box and the category chips over the selected category's
// keys, which are dragged onto the key cells. Each category's keys are built once per categorized
// map, when first shown; the search restyles them and the chips switch between them.
class KeyPickerPanel : public QWidget {
    Q_OBJECT

public:
    KeyPickerPanel(ProviderContainer& container, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent = nullptr);
    ~KeyPickerPanel() override;

    KeyPickerSearchBox* searchBox() const { return searchBox_; }
    CustomChoiceChip* chip(KeyGroupCategory category) const { return chips_[index(category)]; }
    // The page of each category; null until a known model is loaded and the category was shown.
    PickerKeyboard* pickerKeyboard(KeyGroupCategory category) const;
    KeyGroupTree* groupTree(KeyGroupCategory category) const;
    QStackedWidget* pages() const { return pages_; }
    // The search box, the category chips, then the built pages' keys: the order Tab takes.
    std::vector<QWidget*> tabStops() const;

    // Until the first load: builds, hidden and a few keys per turn, the page the load of the
    // keyboard with `productCode` (of `model`) shows first, so that this load only takes it.
    void prepareFor(std::int64_t productCode, const KeyboardModel& model);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    static std::size_t index(KeyGroupCategory category) { return static_cast<std::size_t>(category); }
    void onTextChanged(const QString& text);
    void refresh();
    void rebuildPages();
    void buildPage(KeyGroupCategory category);
    void placePage(KeyGroupCategory category, QWidget* content);
    void applyFilter();
    void updateChips();
    void showCategory();

    ProviderContainer& container_;
    std::shared_ptr<KeycapTextsSource> texts_;
    CurrentCategoryNotifier& category_;
    std::shared_ptr<SearchTextEntriedNotifier> searchEntered_;
    std::shared_ptr<CategorizedKeyMapAll> all_;
    std::shared_ptr<FilteredKeyMapNotifier> filtered_;
    std::shared_ptr<FilteredKeyListCountMap> counts_;
    // The categorized map the pages were built from: another one means new pages.
    const void* builtFrom_ = nullptr;
    KeyPickerSearchBox* searchBox_ = nullptr;
    std::array<CustomChoiceChip*, 4> chips_{};
    QStackedWidget* pages_ = nullptr;
    std::array<QWidget*, 4> pageContents_{};
    // Before the first load: the page built ahead and the product code it is for.
    PickerKeyboard* preparedPage_ = nullptr;
    KeyGroupCategory preparedCategory_ = KeyGroupCategory::ansi;
    std::int64_t preparedFor_ = 0;
};

} // namespace korvane
