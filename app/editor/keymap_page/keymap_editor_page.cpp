#include "editor/keymap_page/keymap_editor_page.h"

#include "editor/drawing/keyboard_views.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_warmup.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/key_picker/key_picker_panel.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "editor/macro_editor/macro_editor_view.h"
#include "editor/model_label/edited_model_label.h"
#include "editor/param_editors/editor_lookups.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "log/app_logger.h"
#include "model/keygroups/categorized_key_map.h"
#include "model/keygroups/current_category.h"
#include "model/keyboard_error.h"
#include "model/edit/key_position.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/editor_selections.h"
#include "state/provider_container.h"
#include "state/provider_log.h"
#include "ui/custom_choice_chip.h"
#include "ui/focus_chain.h"
#include "ui/header_row.h"
#include "ui/icon_glyph.h"
#include "ui/page_header.h"
#include "ui/ui_slices.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <utility>

namespace korvane {

namespace {

constexpr int selectorBoxHeight = 250;
constexpr int selectorWidth = 80;
// Far enough down that the bottom, with layer 0, is in view at start.
constexpr int selectorStartOffset = 500;
constexpr LayoutSize layerKeyboardSize{826, 330};
constexpr int layerTabIconSize = 16;

} // namespace

LayerIndexSelectView::LayerIndexSelectView(
    ProviderContainer& container, std::shared_ptr<CurrentLayerIndex> layer, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , layer_(std::move(layer))
{
    setFixedSize(selectorWidth, selectorBoxHeight);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    // The chips take the keyboard focus; the scroll area would be an invisible stop between them.
    scroll_->setFocusPolicy(Qt::NoFocus);
    box->addWidget(scroll_);
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &LayerIndexSelectView::rebuild);
    connect(layer_.get(), &Notifier::changed, this, &LayerIndexSelectView::select);
    rebuild();
}

void LayerIndexSelectView::rebuild()
{
    const auto count = static_cast<int>(container_.read<KorvaneConfigViewState>().value().config.keymap().layerMap().size());
    // A load of as many layers keeps the chips.
    if (scroll_->widget() && count == static_cast<int>(chips_.size())) {
        select();
        return;
    }
    chips_.clear();
    auto* column = new QWidget;
    auto* list = new QVBoxLayout(column);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    list->addStretch(1);
    const auto& texts = globalTranslations().layerIndexSelectView();
    chips_.resize(static_cast<std::size_t>(count));
    // 4 px above and below each chip; with more layers than the box holds the column scrolls.
    constexpr int chipMargin = 4;
    // Bottom-up: the highest layer first in the column.
    for (int i = count - 1; i >= 0; --i) {
        auto* chip = new CustomChoiceChip(
            QString::number(i), i == layer_->state(),
            [this, i](bool) { layer_->set(i); }, CustomChoiceChipDensity::roomy, column);
        chip->setToolTip(QString::fromStdString(texts.tooltip({.index = i})));
        auto* cell = new QVBoxLayout;
        cell->setContentsMargins(0, chipMargin, 0, chipMargin);
        cell->addWidget(chip, 0, Qt::AlignHCenter);
        list->addLayout(cell);
        chips_[static_cast<std::size_t>(i)] = chip;
    }
    scroll_->setWidget(column);
    scroll_->verticalScrollBar()->setValue(selectorStartOffset);
}

void LayerIndexSelectView::select()
{
    for (std::size_t i = 0; i < chips_.size(); ++i)
        chips_[i]->setSelected(static_cast<int>(i) == layer_->state());
}

LayerEditorView::LayerEditorView(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , layer_(container.watch<CurrentLayerIndex>())
    , texts_(std::make_shared<LoadedConfigKeycapTextsSource>(container))
{
    logProviderBuild("LayerEditorView", this);
    // A window too short for the keyboard, the search row and the picker's smallest height scrolls
    // the whole tab rather than squeezing the column, which would lay the picker over the keyboard.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* tabScroll = new QScrollArea(this);
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setWidgetResizable(true);
    tabScroll->setFocusPolicy(Qt::NoFocus);
    frame->addWidget(tabScroll);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(8, 8, 0, 8);
    row->setSpacing(8);
    selector_ = new LayerIndexSelectView(container_, layer_, content);
    row->addWidget(selector_, 0, Qt::AlignVCenter);
    keyboardBox_ = new QVBoxLayout;
    keyboardBox_->setContentsMargins(0, 0, 0, 0);
    row->addLayout(keyboardBox_);
    row->addStretch(1);
    scroll->setWidget(content);
    // Tall enough for the whole keyboard: only the width scrolls.
    scroll->setFixedHeight(std::max(selectorBoxHeight, static_cast<int>(layerKeyboardSize.height)) + 16
        + scroll->horizontalScrollBar()->sizeHint().height());
    column->addWidget(scroll);

    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);
    picker_ = new KeyPickerPanel(container_, texts_, body);
    column->addWidget(picker_, 1);
    tabScroll->setWidget(body);

    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &LayerEditorView::rebuildKeyboard);
    connect(layer_.get(), &Notifier::changed, this, &LayerEditorView::showLayer);
    // After the selector and the keyboard have rebuilt for the load.
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &LayerEditorView::orderFocusChain);
    connect(&container_.read<SessionStatusNotifier>(), &Notifier::changed, this, &LayerEditorView::prepareKeyboard);
    rebuildKeyboard();
    orderFocusChain();
    prepareKeyboard();
}

LayerEditorView::~LayerEditorView()
{
    // The cells hold family handles; let them go while the container is surely alive.
    delete keyboard_;
    delete prepared_;
}

LayerKeyCell* LayerEditorView::cell(int index) const
{
    return keyboard_ ? qobject_cast<LayerKeyCell*>(keyboard_->keyView(index)) : nullptr;
}

void LayerEditorView::rebuildKeyboard()
{
    const KeyboardModel* model = loadedKeyboardModel(container_);
    // The cells follow their keys' providers through a load; only another drawing needs new cells.
    if (model == model_ && (keyboard_ || !model))
        return;
    delete keyboard_;
    keyboard_ = nullptr;
    model_ = model;
    if (!model)
        return;
    if (prepared_ && preparedModel_ == model) {
        keyboard_ = std::exchange(prepared_, nullptr);
        keyboard_->buildKeys();
        showLayer();
    } else {
        delete std::exchange(prepared_, nullptr);
        keyboard_ = newKeyboard(*model, true);
    }
    preparedModel_ = nullptr;
    keyboardBox_->addWidget(keyboard_, 0, Qt::AlignVCenter);
    keyboard_->show();
}

KeyboardLayoutView* LayerEditorView::newKeyboard(const KeyboardModel& model, bool keysNow)
{
    return newLayerKeyboardView(
        model.layoutUiConfig,
        [this](QWidget* parent, int index, const KeycapShape& shape) -> QWidget* {
            return new LayerKeyCell(container_, KeyPosition{layer_->state(), index}, shape, texts_, parent);
        },
        keyboardBox_->parentWidget(), keysNow ? KeyboardLayoutView::Keys::now : KeyboardLayoutView::Keys::later);
}

void LayerEditorView::prepareKeyboard()
{
    // Only before the first load; afterwards the cells stay and follow their keys.
    if (model_)
        return;
    const SessionStatus& session = container_.read<SessionStatusNotifier>().state();
    if (!session.online.isOnline())
        return;
    const KeyboardModel* model = nullptr;
    try {
        model = &findKeyboardModel(session.online.firmwareInfo().productCode());
    } catch (const KeyboardError& error) {
        // The load page shows an unknown model; there is no drawing to prepare for it.
        appLogger().trace("no drawing prepared for the connected keyboard", error.what());
        return;
    }
    texts_->drawAheadFor(*model);
    if (prepared_ && preparedModel_ == model)
        return;
    delete prepared_;
    preparedModel_ = model;
    preparedCode_ = session.online.firmwareInfo().productCode();
    prepared_ = newKeyboard(*model, false);
    prepared_->hide();
    // A few keys a turn, well inside one frame; a keyboard taken into use builds the rest at once.
    runInSlices(prepared_, [this, keyboard = prepared_](std::chrono::microseconds remaining) {
        if (keyboard != prepared_ || keyboard->keysBuilt())
            return true;
        if (!keyboard->buildKeys(Build::inSlices, remaining))
            return false;
        // Then the picker's first page, in slices of its own, and the caps' texts.
        picker_->prepareFor(preparedCode_, *preparedModel_);
        warmUpKeyTexts();
        return true;
    });
}

void LayerEditorView::warmUpKeyTexts()
{
    // What a load most often gives the caps: the keys of the model's own layout (the picker's first
    // category), each pressed alone, on a cap of each size of the drawing. Not every key the
    // key-name map knows: their layouts held some 3 MB, and the names of the international keys
    // brought in a CJK font of 4 MB that a US keyboard's caps seldom need.
    std::set<QString> legends;
    const CategorizedKeyMap map = categorizedKeyMapFor(preparedCode_);
    for (const KeyGroup& group : categoryGroups(map, defaultCategoryFor(preparedModel_->profile.modelType())).groups)
        for (const BehaviorPtr& behavior : group.behaviors)
            if (behavior)
                if (std::string legend = texts_->contentOf(*behavior).legend; !legend.empty())
                    legends.insert(QString::fromStdString(legend));
    std::set<std::pair<int, int>> faces;
    int legendSize = 0;
    for (QWidget* view : prepared_->keyViews()) {
        if (auto* cell = qobject_cast<LayerKeyCell*>(view)) {
            const KeycapFace* face = cell->keycap()->face();
            faces.insert({face->width(), face->height()});
            legendSize = face->options().legendSize;
        }
    }
    std::vector<KeycapText> texts;
    for (const QString& legend : legends)
        for (const auto& [width, height] : faces)
            texts.push_back({false, legend, legendSize, QSize(width, height)});
    auto warmup = std::make_shared<KeycapTextWarmup>(std::move(texts), prepared_);
    runInSlices(prepared_, [warmup](std::chrono::microseconds remaining) { return warmup->step(remaining); });
}

void LayerEditorView::followInTabOrder(QWidget* previous)
{
    tabPrevious_ = previous;
    orderFocusChain();
}

void LayerEditorView::orderFocusChain()
{
    // Tab goes as the eye reads: the chips top to bottom, then the keys row by row, then the picker.
    // The keys and the chips are made again after the picker, so left alone they would come last.
    const auto& chips = selector_->chips();
    if (!keyboard_ || chips.empty())
        return;
    std::vector<QWidget*> keys;
    for (QWidget* view : keyboard_->keyViews())
        if (view->focusPolicy() & Qt::TabFocus)
            keys.push_back(view);
    std::sort(keys.begin(), keys.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    // A key belongs to the row above while it starts above that row's first key's middle.
    auto rowStart = keys.begin();
    while (rowStart != keys.end()) {
        const int middle = (*rowStart)->geometry().center().y();
        auto rowEnd = std::find_if(rowStart, keys.end(), [middle](QWidget* key) { return key->y() > middle; });
        std::sort(rowStart, rowEnd, [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        rowStart = rowEnd;
    }
    std::vector<QWidget*> order;
    if (tabPrevious_)
        order.push_back(tabPrevious_);
    order.insert(order.end(), chips.rbegin(), chips.rend()); // the highest layer is at the top
    order.insert(order.end(), keys.begin(), keys.end());
    const auto pickerStops = picker_->tabStops();
    order.insert(order.end(), pickerStops.begin(), pickerStops.end());
    chainTabOrder(order);
}

void LayerEditorView::showLayer()
{
    if (!keyboard_)
        return;
    for (QWidget* view : keyboard_->keyViews())
        if (auto* cell = qobject_cast<LayerKeyCell*>(view))
            cell->setLayer(layer_->state());
}

KeymapEditorPage::KeymapEditorPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
{
    logProviderBuild("KeymapEditorPage", this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, pageHeaderInsets.top(), 16, 0);
    column->setSpacing(8);

    modelLabel_ = new EditedModelLabel(container_, this);
    commandBar_ = new KeymapCommandBar(container_, this);
    // The header where every other page has it; the tabs take 8 px more on each side.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(pageHeaderInsets.left() - 16, 0, pageHeaderInsets.right() - 16, 0);
    header->addWidget(new HeaderRow(new PageHeader(QStringLiteral("KEYMAP")), modelLabel_, commandBar_, this));
    column->addLayout(header);

    tabs_ = new QTabWidget(this);
    tabs_->setTabsClosable(false);
    // Focusable (its tab bar takes the focus for it): named for assistive technology as the page.
    tabs_->setAccessibleName(QStringLiteral("KEYMAP"));
    // On the tab bar alone: a style sheet on the tab widget would put every key cell and picker key
    // under the style-sheet style, which costs on each build, show and paint.
    tabs_->tabBar()->setStyleSheet("QTabBar::tab { min-width: 80px; max-width: 240px; }");
    layerEditor_ = new LayerEditorView(container_, tabs_);
    tabs_->addTab(layerEditor_, QStringLiteral("LAYER"));
    tabs_->setIconSize(QSize(layerTabIconSize, layerTabIconSize));
    const auto showLayerIcon = [this] {
        tabs_->setTabIcon(0, iconGlyphIcon(IconGlyph::layers, UiTheme::current().text(), layerTabIconSize));
    };
    showLayerIcon();
    connect(&UiTheme::current(), &UiTheme::changed, tabs_, showLayerIcon);
    macroEditor_ = new MacroEditorView(container_, tabs_);
    tabs_->addTab(macroEditor_, QStringLiteral("MACRO"));
    layerEditor_->followInTabOrder(tabs_->tabBar());
    auto& view = container_.read<CurrentView>();
    tabs_->setCurrentIndex(view.state() == EditViewType::layer ? 0 : 1);
    connect(tabs_, &QTabWidget::currentChanged, this, [&view](int index) {
        view.set(index == 0 ? EditViewType::layer : EditViewType::macro);
    });
    connect(&view, &Notifier::changed, tabs_, [this, &view] {
        tabs_->setCurrentIndex(view.state() == EditViewType::layer ? 0 : 1);
    });
    column->addWidget(tabs_, 1);
}

} // namespace korvane
