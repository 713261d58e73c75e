/*
 * Builds the key-action dialog: a scrollable page with the optional mini map, a stored-to-current
 * keycap pair, a type selector, a help line and a parameter editor. The selector and the parameter
 * editor report edits through one callback into setCurrent. setCurrent replaces current_ and calls
 * showCurrent, which pushes current_ back to the right-hand cap and to every editor and
 * re-evaluates Apply. behavior_ never changes, so Apply is enabled only while current_ differs
 * from it. showKeyActionDialog opens a dialog that deletes itself when it closes.
 */
#include "editor/key_action/key_action_dialog.h"

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_content.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/key_action/key_action_keycap.h"
#include "editor/param_editors/behavior_parameter_editor.h"
#include "editor/param_editors/editor_lookups.h"
#include "model/profile/keyboard_model.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/flow_layout.h"
#include "ui/icon_glyph.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

// A plain horizontal rule in the theme's control stroke at half brightness (darker(200)), written
// as ARGB hex so any alpha is kept.
QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QString("color: %1;").arg(UiTheme::current().controlStroke().darker(200).name(QColor::HexArgb)));
    return line;
}

} // namespace

KeyActionDialog::KeyActionDialog(ProviderContainer& container, QWidget* miniMap, Filter filter, BehaviorPtr behavior,
    BehaviorChanged onChanged, QWidget* parent)
    : LightDismissDialog(parent, 600)
    , container_(container)
    , behavior_(std::move(behavior))
    , onChanged_(std::move(onChanged))
    , current_(behavior_)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName("keyActionScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes round the dialog's controls, not the area
    // Whatever the card's width, the content fits it: texts wrap and the keycap row reflows.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    page->setObjectName("keyActionContent");
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QVBoxLayout(page);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);

    // The mini map and the keycap pair, side by side where the width allows, else one above the other.
    auto* keycapRow = new QWidget(page);
    keycapRow->setObjectName("keyActionKeycapRow");
    auto* flow = new FlowLayout(keycapRow, 8);
    flow->setCentred(true);
    // When given, the mini map is reparented into the keycap row, so the dialog owns it and
    // deletes it with itself.
    if (miniMap) {
        miniMap->setParent(keycapRow);
        flow->addWidget(miniMap);
    }
    auto* pair = new QWidget(keycapRow);
    auto* pairRow = new QHBoxLayout(pair);
    pairRow->setContentsMargins(0, 0, 0, 0);
    pairRow->setSpacing(8);
    // Both caps start from the same stored behavior; showCurrent later updates only the right-hand
    // one.
    stored_ = keycapOf(behavior_, pair);
    pairRow->addWidget(stored_, 0, Qt::AlignVCenter);
    pairRow->addWidget(new IconGlyphLabel(IconGlyph::arrowRight, UiTheme::current().text(), 20, pair), 0,
        Qt::AlignVCenter);
    currentKeycap_ = keycapOf(current_, pair);
    pairRow->addWidget(currentKeycap_, 0, Qt::AlignVCenter);
    flow->addWidget(pair);
    list->addWidget(keycapRow);
    list->addWidget(divider(page));

    auto* title = new QLabel(text(globalTranslations().editDialog().title()), page);
    title->setFont(sectionTitleTextStyle());
    list->addWidget(title);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(8, 0, 8, 0);
    inner->setSpacing(0);
    // A new behavior from the selector or from the parameter editor goes through setCurrent, so
    // every view follows either edit.
    const BehaviorChanged set = [this](BehaviorPtr next) { setCurrent(std::move(next)); };
    // showCurrent dereferences selector_, help_, parameters_ and apply_, so it is called only
    // after all of them exist, at the end of the constructor.
    selector_ = new BehaviorTypeSelector(container_, current_, filter, set, page);
    inner->addWidget(selector_, 0, Qt::AlignLeft);
    inner->addSpacing(4);
    help_ = new QLabel(page);
    help_->setTextFormat(Qt::PlainText);
    help_->setWordWrap(true);
    inner->addWidget(help_);
    inner->addSpacing(8);
    inner->addWidget(divider(page));
    inner->addSpacing(16);
    parameters_ = new BehaviorParameterEditor(container_, current_, set, page);
    inner->addWidget(parameters_);
    list->addLayout(inner);
    list->addStretch(1);

    scroll->setWidget(page);
    // The scroll area paints its page; the card's face should show through instead.
    page->setAutoFillBackground(false);
    setContent(scroll);

    apply_ = addButton(text(globalTranslations().common().widget().apply()), true);
    cancel_ = addButton(text(globalTranslations().common().widget().cancel()), false);
    connect(apply_, &QPushButton::clicked, this, [this] {
        // An unchanged behavior is never handed on; the dialog then stays open.
        if (sameBehavior(current_, behavior_))
            return;
        if (onChanged_)
            onChanged_(current_);
        accept();
    });
    // Cancel closes the dialog without calling onChanged_.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    showCurrent();
}

void KeyActionDialog::setCurrent(BehaviorPtr next)
{
    // showCurrent dereferences current_, so a null from an editor is dropped and the last behavior
    // stays.
    if (!next)
        return;
    current_ = std::move(next);
    showCurrent();
}

void KeyActionDialog::showCurrent()
{
    // The right-hand cap stays and takes the new behavior: the pointer may rest on it.
    const KeyboardModel* model = loadedKeyboardModel(container_);
    currentKeycap_->setBehavior(
        current_, keycapContentOf(*current_, *currentKeyNameMap(container_), model ? &model->profile.spec() : nullptr));
    selector_->setBehavior(current_);
    help_->setText(text(current_->help()));
    // An empty help text hides the label, so it leaves no gap above the divider.
    help_->setVisible(!help_->text().isEmpty());
    parameters_->setBehavior(current_);
    // Editing back to the stored behavior disables Apply again.
    apply_->setEnabled(!sameBehavior(current_, behavior_));
}

Keycap* KeyActionDialog::keycapOf(const BehaviorPtr& behavior, QWidget* parent) const
{
    const KeyboardModel* model = loadedKeyboardModel(container_);
    return newKeyActionKeycap(behavior, *currentKeyNameMap(container_), model ? &model->profile.spec() : nullptr, parent);
}

KeyActionDialog* showKeyActionDialog(ProviderContainer& container, QWidget* parent, QWidget* miniMap, Filter filter,
    BehaviorPtr behavior, BehaviorChanged onChanged)
{
    auto* dialog = new KeyActionDialog(container, miniMap, filter, std::move(behavior), std::move(onChanged), parent);
    // Once closed, the dialog and its reparented mini map are freed, so the returned pointer must
    // not be kept past that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace korvane
