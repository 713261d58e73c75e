#include "editor/macro_editor/macro_editor_view.h"

#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/macro_editor/edit_macro_config_dialog.h"
#include "editor/macro_editor/macro_binding_item.h"
#include "editor/macro_editor/macro_index_select_view.h"
#include "editor/macro_editor/string_to_key_press_dialog.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/editor_selections.h"
#include "state/korvane_config_notifier.h"
#include "state/macro_providers.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "state/provider_log.h"
#include "ui/accent_button_style.h"
#include "ui/built_ahead.h"
#include "ui/flow_layout.h"
#include "ui/focus_chain.h"
#include "ui/ui_slices.h"
#include "ui/ui_texts.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

constexpr int stepBoxWidth = 400;
constexpr int stepGap = 8;

// 400 wide where there is room, narrower in a narrow window: centred either way, never cut.
class StepDivider : public QFrame {
public:
    using QFrame::QFrame;
    QSize sizeHint() const override { return {stepBoxWidth, QFrame::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QFrame::sizeHint().height()}; }
};

} // namespace

MacroEditorView::MacroEditorView(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , macroIndex_(container.watch<CurrentMacroIndex>())
    , texts_(std::make_shared<LoadedConfigKeycapTextsSource>(container))
    , stepBoxWidth_(stepBoxWidth)
{
    logProviderBuild("MacroEditorView", this);
    // The window's colour, as the LAYER tab's body; the tab frame's own lighter colour would show here.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(16);

    selector_ = new MacroIndexSelectView(container_, macroIndex_, this);
    column->addWidget(selector_, 0, Qt::AlignHCenter);

    auto* buttons = new QWidget(this);
    auto* buttonFlow = new FlowLayout(buttons, 8);
    // Where the buttons wrap, each row stands centred like the rest of the column.
    buttonFlow->setCentred(true);
    addKey_ = newAccentFilledButton(QString(), buttons);
    addString_ = newAccentFilledButton(QString(), buttons);
    settings_ = newAccentFilledButton(QString(), buttons);
    for (QPushButton* button : {addKey_, addString_, settings_})
        buttonFlow->addWidget(button);
    column->addWidget(buttons, 0, Qt::AlignHCenter);
    connect(addKey_, &QPushButton::clicked, this, &MacroEditorView::addKey);
    connect(addString_, &QPushButton::clicked, this, [this] { openStringToKeyPressDialog(); });
    connect(settings_, &QPushButton::clicked, this, [this] { openEditMacroConfigDialog(); });

    auto* divider = new StepDivider(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider, 0, Qt::AlignHCenter);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("macroStepScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setFocusPolicy(Qt::NoFocus); // the steps take the focus, the area has none to show
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    stepBox_ = new QWidget(page);
    stepBox_->setFixedWidth(stepBoxWidth);
    steps_ = new FlowLayout(stepBox_, stepGap);
    pageColumn->addWidget(stepBox_, 0, Qt::AlignHCenter | Qt::AlignTop);
    pageColumn->addStretch(1);
    scroll_->setWidget(page);
    // The scroll area paints its page; the tab's face should show through instead.
    page->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);
    scroll_->viewport()->installEventFilter(this);

    connect(macroIndex_.get(), &Notifier::changed, this, &MacroEditorView::watchMacro);
    connect(&container_.read<KorvaneConfigNotifier>(), &Notifier::changed, this, &MacroEditorView::refreshButtons);
    // After the selector's own handler, which makes the chips of another load again.
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &MacroEditorView::orderFocusChain);

    QPointer<MacroEditorView> guard(this);
    localeListener_ = TranslationRegistry::instance().addListener([guard](AppLocale, const Translations&) {
        if (guard)
            QMetaObject::invokeMethod(
                guard.data(), [guard] { if (guard) guard->retranslate(); }, Qt::QueuedConnection);
    });
    retranslate();
    watchMacro();
}

MacroEditorView::~MacroEditorView()
{
    TranslationRegistry::instance().removeListener(localeListener_);
    // The items hold family handles; let them go while the container is surely alive.
    for (MacroBindingItem* item : items_)
        delete item;
    items_.clear();
    logProviderDispose("MacroEditorView", this);
}

int MacroEditorView::macroIndex() const
{
    return macroIndex_->state();
}

int MacroEditorView::room() const
{
    const auto& config = container_.read<KorvaneConfigNotifier>().state();
    if (!config)
        return 0;
    std::int64_t limit = 0;
    try {
        limit = findKeyboardModel(config->firmware().productCode()).profile.spec().macroBindingsMax();
    } catch (const KeyboardError& error) {
        appLogger().warning("No macro steps can be added", error);
        return 0;
    }
    const auto used = static_cast<std::int64_t>(macro_->value().bindings().size());
    return static_cast<int>(std::max<std::int64_t>(0, limit - used));
}

void MacroEditorView::watchMacro()
{
    if (macro_)
        disconnect(macro_.get(), nullptr, this, nullptr);
    macro_ = container_.watch<MacroProvider>(static_cast<std::int64_t>(macroIndex_->state()));
    connect(macro_.get(), &Notifier::changed, this, &MacroEditorView::syncSteps);
    syncSteps();
}

const std::vector<MacroBindingItem*>& MacroEditorView::items()
{
    if (stepsBehind_)
        syncStepsWithin(Build::now);
    return items_;
}

void MacroEditorView::showEvent(QShowEvent* event)
{
    // The tab shows the macro as it is, whatever the slices have not done yet.
    if (stepsBehind_)
        syncStepsWithin(Build::now);
    QWidget::showEvent(event);
}

bool MacroEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        fitStepBox();
    return QWidget::eventFilter(watched, event);
}

void MacroEditorView::fitStepBox()
{
    const int next = std::clamp(scroll_->viewport()->width(), 0, stepBoxWidth);
    if (next == stepBoxWidth_)
        return;
    stepBoxWidth_ = next;
    stepBox_->setFixedSize(next, steps_->heightForWidth(next));
}

void MacroEditorView::syncSteps()
{
    // Hidden (the LAYER tab, another page): a load's or a switch's new items are built a few a turn,
    // off the turn that changed the macro.
    if (!isVisible()) {
        stepsBehind_ = true;
        refreshButtons();
        syncStepsInSlices();
        return;
    }
    syncStepsWithin(Build::now);
}

void MacroEditorView::syncStepsInSlices()
{
    if (stepsInSlices_)
        return;
    stepsInSlices_ = true;
    runInSlices(this, [this](std::chrono::microseconds remaining) {
        const bool done = !stepsBehind_ || syncStepsWithin(Build::inSlices, remaining);
        stepsInSlices_ = !done;
        return done;
    });
}

bool MacroEditorView::syncStepsWithin(Build build, std::chrono::microseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    const auto spent = [&] { return build == Build::inSlices && clock.nsecsElapsed() / 1000 >= budget.count(); };
    // Each pass reads the macro as it is now: an edit or a load meanwhile is what the next pass builds.
    const int macro = macroIndex_->state();
    const auto count = static_cast<int>(macro_->value().bindings().size());
    bool done = true;
    for (int i = 0; i < std::min(count, static_cast<int>(items_.size())) && done; ++i) {
        MacroBindingItem* item = items_[static_cast<std::size_t>(i)];
        if (item->macroIndex() == macro && item->bindingIndex() == i)
            continue;
        item->setPosition(macro, i);
        done = !spent();
    }
    while (done && static_cast<int>(items_.size()) < count) {
        const auto i = static_cast<int>(items_.size());
        auto* item = new MacroBindingItem(container_, macro, i, texts_, stepBox_);
        steps_->addWidget(item);
        item->show();
        items_.push_back(item);
        // Built in slices, hidden: the tab's show then has nothing left to make but the show.
        if (build == Build::inSlices) {
            readyForFirstShow(item);
            prepareCapsToPaint(item);
        }
        done = !spent();
    }
    while (static_cast<int>(items_.size()) > count) {
        MacroBindingItem* item = items_.back();
        items_.pop_back();
        steps_->removeWidget(item);
        // Later: the item may be the one whose delete button is being released.
        item->hide();
        item->deleteLater();
    }
    done = done && static_cast<int>(items_.size()) == count;
    stepsBehind_ = !done;
    if (done) {
        stepBox_->setFixedHeight(steps_->heightForWidth(stepBoxWidth_));
        orderFocusChain();
    }
    refreshButtons();
    return done;
}

void MacroEditorView::orderFocusChain()
{
    // Tab goes as the eye reads: the chips, the buttons, then the steps. Chips and steps are made
    // after the buttons, so left alone they would come after them, the steps after the whole window.
    std::vector<QWidget*> order(selector_->chips().begin(), selector_->chips().end());
    order.insert(order.end(), {addKey_, addString_, settings_});
    order.insert(order.end(), items_.begin(), items_.end());
    chainTabOrder(order);
}

void MacroEditorView::refreshButtons()
{
    const bool roomLeft = room() > 0;
    addKey_->setEnabled(roomLeft);
    addString_->setEnabled(roomLeft);
}

void MacroEditorView::retranslate()
{
    const auto& t = globalTranslations().macroEditorView();
    addKey_->setText(text(t.add().button()));
    addKey_->setToolTip(text(t.add().tooltip()));
    addString_->setText(text(t.stringSequence().button()));
    addString_->setToolTip(text(t.stringSequence().tooltip()));
    settings_->setText(text(t.settings().button()));
    settings_->setToolTip(text(t.settings().tooltip()));
    selector_->retranslate();
}

void MacroEditorView::addKey()
{
    try {
        container_.read<MacrosEditor>().addKeyPress(macroIndex_->state());
    } catch (const std::exception& error) {
        appLogger().warning("No key added to the macro", error);
        return;
    }
    // The end as it is now: the new step is laid out only later, so its row may stay just below.
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

StringToKeyPressDialog* MacroEditorView::openStringToKeyPressDialog()
{
    ProviderContainer& container = container_;
    const int macro = macroIndex_->state();
    auto* dialog = new StringToKeyPressDialog(
        container_, room(), texts_,
        [&container, macro](const std::vector<BehaviorPtr>& keyPresses) {
            try {
                container.read<MacrosEditor>().addBindings(macro, keyPresses);
            } catch (const std::exception& error) {
                appLogger().warning("No keys added to the macro", error);
            }
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

EditMacroConfigDialog* MacroEditorView::openEditMacroConfigDialog()
{
    auto* dialog = new EditMacroConfigDialog(container_, macroIndex_->state(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace korvane
