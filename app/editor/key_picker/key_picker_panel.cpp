/*
 * Implements the key picker: a search box and one chip per category above a stack of scroll areas,
 * one per category. Search state and the filtered map trigger refresh. refresh rebuilds all pages
 * when the categorized map differs from builtFrom_; otherwise it reapplies the filter flags to the
 * pages already built. Counts and search state update the chip labels, and the current category
 * selects a page and builds it lazily. Before a configuration is loaded, prepareFor can build the
 * default ANSI or ISO/JIS page ahead in idle slices; rebuildPages adopts it when the product code
 * matches.
 */
#include "editor/key_picker/key_picker_panel.h"

#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_warmup.h"
#include "editor/key_picker/key_group_tree.h"
#include "editor/key_picker/key_picker_search_box.h"
#include "editor/key_picker/picker_keyboard.h"
#include "model/keygroups/current_category.h"
#include "model/layout/keyboard_layouts.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/keygroups/categorized_key_map_all.h"
#include "state/keygroups/current_category_notifier.h"
#include "state/keygroups/filtered_key_list_count_map.h"
#include "state/keygroups/filtered_key_map_notifier.h"
#include "state/keygroups/search_text_entried_notifier.h"
#include "state/provider_container.h"
#include "state/provider_log.h"
#include "ui/custom_choice_chip.h"
#include "ui/flow_layout.h"
#include "ui/focus_chain.h"
#include "ui/ui_slices.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace korvane {

namespace {

constexpr int partGap = 8;
constexpr int chipInset = 4;
// A few rows of keys stay in view however short the window is.
constexpr int minimumKeysHeight = 180;

// Gives the chip labels and the object-name suffixes; a value not listed gives an empty label.
const char* categoryLabel(KeyGroupCategory category)
{
    switch (category) {
    case KeyGroupCategory::ansi:
        return "ANSI";
    case KeyGroupCategory::isoJis:
        return "ISO/JIS";
    case KeyGroupCategory::quantum:
        return "Quantum";
    case KeyGroupCategory::device:
        return "Device";
    }
    return "";
}

// Gives null when the filtered map lacks the category; callers then build or apply nothing for it.
const FilteredKeyCategory* categoryOf(const FilteredKeyMapValue& value, KeyGroupCategory category)
{
    for (const FilteredKeyCategory& entry : value)
        if (entry.category == category)
            return &entry;
    return nullptr;
}

// Gives a widget margins inside the flow layout by wrapping it in a box whose layout holds the
// insets.
QWidget* withInsets(QWidget* child, const QMargins& insets)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(insets);
    layout->addWidget(child);
    return box;
}

// The keys scroll within their page, so the page asks for no more than its minimum: the tab
// around the panel scrolls only when even that does not fit, and any height left is the keys'.
class PickerPages : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    // The height hint is the minimum height (180 px, set by the constructor); the width still
    // comes from the stack.
    QSize sizeHint() const override { return {QStackedWidget::sizeHint().width(), minimumHeight()}; }
};

QScrollArea* newPageScroll(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus); // no Tab stop of its own: its keys take the focus
    return scroll;
}

// ANSI and ISO/JIS pages draw a keyboard, while quantum and device pages are group trees.
// Keys::later, which only prepareFor uses, leaves the keycaps to a later buildKeys call. The page
// has no parent until a scroll area takes it through setWidget.
QWidget* newPage(KeyGroupCategory category, const FilteredKeyCategory& filtered, bool searchActive,
    std::shared_ptr<KeycapTextsSource> texts, KeyboardLayoutView::Keys keys = KeyboardLayoutView::Keys::now)
{
    switch (category) {
    case KeyGroupCategory::ansi:
        return new PickerKeyboard(ansiPickerLayout(), filtered, "ANSI", searchActive, std::move(texts), nullptr, keys);
    case KeyGroupCategory::isoJis:
        return new PickerKeyboard(isoJisPickerLayout(), filtered, "ISO/JIS", searchActive, std::move(texts), nullptr, keys);
    case KeyGroupCategory::quantum:
    case KeyGroupCategory::device:
        return new KeyGroupTree(filtered, searchActive, std::move(texts));
    }
    return nullptr;
}

} // namespace

KeyPickerPanel::KeyPickerPanel(ProviderContainer& container, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , texts_(std::move(texts))
    , category_(container.read<CurrentCategoryNotifier>())
    , searchEntered_(container.watch<SearchTextEntriedNotifier>())
    , all_(container.watch<CategorizedKeyMapAll>())
    , filtered_(container.watch<FilteredKeyMapNotifier>())
    , counts_(container.watch<FilteredKeyListCountMap>())
{
    logProviderBuild("KeyPickerPanel", this);
    setObjectName("keyPickerPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(partGap);

    auto* tabBar = new QWidget(this);
    auto* flow = new FlowLayout(tabBar, 0);
    flow->setContentsMargins(8, 8, 0, 0);
    searchBox_ = new KeyPickerSearchBox;
    flow->addWidget(withInsets(searchBox_, QMargins(8, 4, 8, 4)));
    // A chip does not select itself: it sets the category notifier, and showCategory updates every
    // chip's selection from that notifier's change signal.
    for (KeyGroupCategory category : allKeyGroupCategories) {
        auto* chip = new CustomChoiceChip(QString::fromLatin1(categoryLabel(category)), category == category_.state(),
            [this, category](bool) { category_.set(category); });
        chip->setObjectName(QStringLiteral("keyPickerChip_") + categoryLabel(category));
        // chips_, pageContents_ and the stack's pages all share the index(category) index.
        chips_[index(category)] = chip;
        flow->addWidget(withInsets(chip, QMargins(chipInset, chipInset, chipInset, chipInset)));
    }
    column->addWidget(tabBar);

    pages_ = new PickerPages(this);
    pages_->setMinimumHeight(minimumKeysHeight);
    // One empty scroll area per category is made now, so pages_->widget(index) is valid before any
    // content is built.
    for (std::size_t i = 0; i < pageContents_.size(); ++i)
        pages_->addWidget(newPageScroll(pages_));
    column->addWidget(pages_, 1);

    // Typing only updates the providers; the panel reacts through their change signals.
    connect(searchBox_, &QLineEdit::textChanged, this, &KeyPickerPanel::onTextChanged);
    connect(searchEntered_.get(), &Notifier::changed, this, &KeyPickerPanel::refresh);
    connect(searchEntered_.get(), &Notifier::changed, this, &KeyPickerPanel::updateChips);
    connect(filtered_.get(), &Notifier::changed, this, &KeyPickerPanel::refresh);
    connect(counts_.get(), &Notifier::changed, this, &KeyPickerPanel::updateChips);
    connect(&category_, &Notifier::changed, this, &KeyPickerPanel::showCategory);
    // Runs in this order: refresh builds the current page if a map is loaded, updateChips sets the
    // labels, and showCategory selects the matching chip and page.
    refresh();
    updateChips();
    showCategory();
}

KeyPickerPanel::~KeyPickerPanel()
{
    // The keys follow the texts source; let them go before the handles below.
    delete pages_;
}

PickerKeyboard* KeyPickerPanel::pickerKeyboard(KeyGroupCategory category) const
{
    // Gives null when the slot is empty or holds the other kind of page, so callers can try each
    // kind in turn.
    return qobject_cast<PickerKeyboard*>(pageContents_[index(category)]);
}

KeyGroupTree* KeyPickerPanel::groupTree(KeyGroupCategory category) const
{
    return qobject_cast<KeyGroupTree*>(pageContents_[index(category)]);
}

void KeyPickerPanel::hideEvent(QHideEvent* event)
{
    // The page is kept when it is left, but a visit starts unfiltered as a new page would;
    // minimising the window is no leaving.
    if (!event->spontaneous())
        searchBox_->clear();
    // The hide is passed on to QWidget whether or not the search was cleared.
    QWidget::hideEvent(event);
}

void KeyPickerPanel::onTextChanged(const QString& text)
{
    // Any non-empty text counts as an active search, even spaces alone.
    searchEntered_->set(!text.isEmpty());
    filtered_->search(text.toStdString());
}

void KeyPickerPanel::refresh()
{
    // A categorized map that differs from the one the pages were built from makes every page
    // stale; otherwise only the filter flags change.
    if (all_->value() != builtFrom_) {
        rebuildPages();
        return;
    }
    applyFilter();
}

void KeyPickerPanel::applyFilter()
{
    const bool searchActive = searchEntered_->state();
    for (KeyGroupCategory category : allKeyGroupCategories) {
        const FilteredKeyCategory* filtered = categoryOf(filtered_->state(), category);
        if (!filtered)
            continue;
        // A page not built yet has null content, so both casts fail and it is skipped; buildPage
        // gives it the current flags when it is made.
        if (PickerKeyboard* keyboard = pickerKeyboard(category))
            keyboard->apply(*filtered, searchActive);
        else if (KeyGroupTree* tree = groupTree(category))
            tree->apply(*filtered, searchActive);
    }
}

void KeyPickerPanel::rebuildPages()
{
    builtFrom_ = all_->value();
    // The prepared page is cleared from preparedPage_ in every case, so its slice task, which
    // compares itself with preparedPage_, stops on its next turn.
    PickerKeyboard* prepared = std::exchange(preparedPage_, nullptr);
    // The same product code gives the same categorized map: the page built ahead is this load's.
    if (prepared && builtFrom_
        && preparedFor_ == container_.read<KorvaneConfigViewState>().value().config.firmware().productCode()) {
        // Build::now finishes at once any keys the slices left unbuilt.
        prepared->buildKeys(Build::now);
        placePage(preparedCategory_, prepared);
        // The page was built unfiltered and with no search; applyFilter gives it the current
        // flags.
        applyFilter();
        // When the current category is the prepared one, its slot is already filled and buildPage
        // returns at once.
        buildPage(category_.state());
        return;
    }
    // Every page is emptied and its slot cleared, so pages are built lazily again from the new
    // map.
    for (KeyGroupCategory category : allKeyGroupCategories) {
        auto* scroll = static_cast<QScrollArea*>(pages_->widget(static_cast<int>(index(category))));
        // setWidget deletes the page it replaces.
        scroll->setWidget(new QWidget);
        pageContents_[index(category)] = nullptr;
    }
    buildPage(category_.state());
}

// A category's keys are built when it is first shown, so opening the page builds one category.
void KeyPickerPanel::buildPage(KeyGroupCategory category)
{
    // Each page is built once per map: a filled slot, or no loaded map, returns at once.
    if (pageContents_[index(category)] || !builtFrom_)
        return;
    const FilteredKeyCategory* filtered = categoryOf(filtered_->state(), category);
    if (!filtered)
        return;
    // The new page takes the current search state, so it matches pages built earlier.
    QWidget* content = newPage(category, *filtered, searchEntered_->state(), texts_);
    static_cast<QScrollArea*>(pages_->widget(static_cast<int>(index(category))))->setWidget(content);
    placePage(category, content);
}

void KeyPickerPanel::placePage(KeyGroupCategory category, QWidget* content)
{
    pageContents_[index(category)] = content;
    // The new keys joined the window's chain at its end; Tab reaches them after the chips.
    std::vector<QWidget*> order{chips_.back()};
    // Chaining starts from the last chip, so the page's keys follow it directly.
    for (QWidget* key : tabStopsIn(content))
        order.push_back(key);
    chainTabOrder(order);
}

void KeyPickerPanel::prepareFor(std::int64_t productCode, const KeyboardModel& model)
{
    // Once a configuration is loaded the pages follow the loads.
    if (builtFrom_ || (preparedPage_ && preparedFor_ == productCode))
        return;
    // Only a keyboard-drawn default category (ANSI or ISO/JIS) is built ahead; a model whose
    // default is quantum or device gets nothing.
    const KeyGroupCategory category = defaultCategoryFor(model.profile.modelType());
    if (category != KeyGroupCategory::ansi && category != KeyGroupCategory::isoJis)
        return;
    // The map is computed straight from the product code with every key visible, as an unfiltered
    // page would show it.
    const auto map = categorizedKeyMapFor(productCode);
    const FilteredKeyMapValue everything = allVisible(map);
    const FilteredKeyCategory* filtered = categoryOf(everything, category);
    if (!filtered)
        return;
    auto* scroll = static_cast<QScrollArea*>(pages_->widget(static_cast<int>(index(category))));
    // setWidget deletes the page it replaces; one prepared on another page goes here.
    if (preparedPage_ && preparedCategory_ != category)
        delete preparedPage_;
    preparedCategory_ = category;
    // Made without keycaps; buildKeys adds them later.
    preparedPage_ = static_cast<PickerKeyboard*>(newPage(category, *filtered, false, texts_, KeyboardLayoutView::Keys::later));
    preparedFor_ = productCode;
    scroll->setWidget(preparedPage_);
    // A few keys a turn, well inside one frame; a page taken into use builds the rest at once.
    runInSlices(preparedPage_, [this, page = preparedPage_](std::chrono::microseconds remaining) {
        // A page that was replaced or adopted ends its own task.
        if (page != preparedPage_)
            return true;
        // Returning false while keys remain makes the task run again in the next slice.
        if (!page->buildKeys(Build::inSlices, remaining))
            return false;
        // Then the keys' texts, laid out and their glyphs drawn off screen for the first frame.
        std::vector<KeycapText> texts;
        for (const KeycapFace* face : page->findChildren<KeycapFace*>())
            for (KeycapText& text : keycapTextsOf(*face))
                texts.push_back(std::move(text));
        // The warmup is shared into its task's lambda, so it lives as long as that task, which
        // runs with the page as its context.
        auto warmup = std::make_shared<KeycapTextWarmup>(std::move(texts), page);
        runInSlices(page, [warmup](std::chrono::microseconds left) { return warmup->step(left); });
        return true;
    });
}

// Gives the search box, then the chips in category order, then the keys of each built page in
// category order; pages not built add nothing.
std::vector<QWidget*> KeyPickerPanel::tabStops() const
{
    std::vector<QWidget*> stops{searchBox_};
    stops.insert(stops.end(), chips_.begin(), chips_.end());
    for (QWidget* content : pageContents_)
        if (content)
            for (QWidget* key : tabStopsIn(content))
                stops.push_back(key);
    return stops;
}

void KeyPickerPanel::updateChips()
{
    const bool searchActive = searchEntered_->state();
    for (KeyGroupCategory category : allKeyGroupCategories) {
        QString label = QString::fromLatin1(categoryLabel(category));
        // During a search each chip shows its match count, for example "ANSI (12)"; otherwise it
        // shows the bare label.
        if (searchActive)
            label += QStringLiteral(" (%1)").arg(counts_->count(category));
        chips_[index(category)]->setText(label);
    }
}

void KeyPickerPanel::showCategory()
{
    for (KeyGroupCategory category : allKeyGroupCategories)
        chips_[index(category)]->setSelected(category == category_.state());
    // The page is built before the switch, so with a map loaded the stack does not show the empty
    // placeholder.
    buildPage(category_.state());
    pages_->setCurrentIndex(static_cast<int>(index(category_.state())));
}

} // namespace korvane
