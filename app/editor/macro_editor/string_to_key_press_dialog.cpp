/*
 * A dialog that turns typed text into key press behaviors and shows them as keycaps. Each edit of
 * the text box runs textChanged, which trims the text to maxLength_, maps its characters through
 * the watched character map and hands the result to showKeyPresses. showKeyPresses keeps the caps
 * of an unchanged start and remakes the rest. The insert button is on only while there are key
 * presses, and it passes them to onInsert_ before accepting. fitTextBox keeps the text box as tall
 * as its content, so only the outer scroll area scrolls.
 */
#include "editor/macro_editor/string_to_key_press_dialog.h"

#include "editor/drawing/keycap.h"
#include "editor/macro_editor/macro_step_keycaps.h"
#include "editor/macro_editor/string_key_presses.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/keys/ascii_code_map.h"
#include "state/provider_container.h"
#include "state/settings/key_name_selection.h"
#include "ui/fitting_scroll_area.h"
#include "ui/flow_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

QString fromText(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

StringToKeyPressDialog::StringToKeyPressDialog(ProviderContainer& container, int maxLength,
    std::shared_ptr<KeycapTextsSource> texts, OnInsert onInsert, QWidget* parent)
    : LightDismissDialog(parent, 600, CardHeight::contentAtFullWidth)
    , maxLength_(maxLength)
    , texts_(std::move(texts))
    , characters_(container.watch<I18nAsciicodemap>())
    , onInsert_(std::move(onInsert))
{
    const auto& t = globalTranslations().editMacroString2bindingsDialog();
    scroll_ = new FittingScrollArea;
    scroll_->setObjectName("stringToKeyPressScroll");
    auto* page = new QWidget;
    page->setObjectName("stringToKeyPressContent");
    page->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    label_ = new QLabel(fromText(t.label()), page);
    label_->setWordWrap(true);
    field->addWidget(label_);
    textBox_ = new QPlainTextEdit(page);
    textBox_->setPlaceholderText(fromText(t.placeholder()));
    // Named by the label above it.
    textBox_->setAccessibleName(label_->text());
    textBox_->setTabChangesFocus(true);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A limit of 0 or below makes the box read-only, since the trim in textChanged works only for
    // a positive limit.
    textBox_->setReadOnly(maxLength_ < 1);
    field->addWidget(textBox_);
    column->addLayout(field);

    keycapRow_ = new QWidget(page);
    keycapRow_->setObjectName("stringKeyPressRow");
    keycapFlow_ = new FlowLayout(keycapRow_, 8);
    // The dialog's list is centred: so are the caps.
    keycapFlow_->setCentred(true);
    column->addWidget(keycapRow_);
    column->addStretch(1);
    scroll_->setWidget(page);
    page->setAutoFillBackground(false);
    setContent(scroll_);

    insert_ = addButton(fromText(t.button().insert()), true);
    cancel_ = addButton(fromText(globalTranslations().common().widget().cancel()), false);
    // Starts off: there is no text yet, so there are no key presses.
    insert_->setEnabled(false);
    connect(insert_, &QPushButton::clicked, this, [this] {
        // Repeats the enabled check, so an empty list is never handed on.
        if (keyPresses_.empty())
            return;
        if (onInsert_)
            onInsert_(keyPresses_);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(textBox_, &QPlainTextEdit::textChanged, this, &StringToKeyPressDialog::textChanged);
    fitTextBox();
}

StringToKeyPressDialog::~StringToKeyPressDialog() = default;

QString StringToKeyPressDialog::text() const
{
    // Raw text: no non-breaking space turned into a plain one; paragraph ends become line feeds.
    QString raw = textBox_->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw;
}

void StringToKeyPressDialog::showEvent(QShowEvent* event)
{
    LightDismissDialog::showEvent(event);
    // Focus goes to the box on each show, after the base class has handled the event.
    textBox_->setFocus(Qt::OtherFocusReason);
}

void StringToKeyPressDialog::textChanged()
{
    // setPlainText below raises textChanged again; this flag ends that nested call at once.
    if (cutting_)
        return;
    QString typed = text();
    // With limit 5 and 7 units typed, the text is cut to 5 units and the caret is put at the end
    // of the cut text.
    if (maxLength_ > 0 && typed.size() > maxLength_) {
        typed = cutToLength(typed, maxLength_);
        cutting_ = true;
        textBox_->setPlainText(typed);
        QTextCursor caret = textBox_->textCursor();
        caret.movePosition(QTextCursor::End);
        textBox_->setTextCursor(caret);
        cutting_ = false;
    }
    // With no character map loaded, an empty map yields no key presses, so insert stays off.
    static const AsciiCodeMap noCharacters(std::vector<std::pair<char32_t, std::int64_t>>{});
    showKeyPresses(keyPressesOfText(typed, characters_->hasValue() ? characters_->value() : noCharacters));
    fitTextBox();
}

void StringToKeyPressDialog::showKeyPresses(std::vector<BehaviorPtr> next)
{
    // The caps of an unchanged beginning stay; typing at the end adds one cap.
    std::size_t same = 0;
    // Caps for "abc" against new presses for "abd" give same = 2, so one cap is removed and one is
    // made.
    while (same < keycaps_.size() && same < next.size() && sameBehavior(keycaps_[same]->behavior(), next[same]))
        ++same;
    while (keycaps_.size() > same) {
        Keycap* cap = keycaps_.back();
        keycaps_.pop_back();
        keycapFlow_->removeWidget(cap);
        cap->hide();
        cap->deleteLater();
    }
    for (std::size_t i = same; i < next.size(); ++i) {
        // The texts of a square macro step; the cap itself has no border.
        auto* cap = new Keycap(next[i], stringKeyPressKeycapStyle(), macroStepKeycapOptions(false), texts_, keycapRow_);
        keycapFlow_->addWidget(cap);
        cap->show();
        keycaps_.push_back(cap);
    }
    // The list is stored only after the caps match it, and insert follows its emptiness.
    keyPresses_ = std::move(next);
    insert_->setEnabled(!keyPresses_.empty());
    // The card follows the new height through the layout request this posts.
    scroll_->updateGeometry();
}

void StringToKeyPressDialog::fitTextBox()
{
    // Grows with its lines: no line limit, no inner scrolling.
    const int lines = std::max(1, static_cast<int>(textBox_->document()->size().height()));
    const QMargins margins = textBox_->contentsMargins();
    // 3 lines at 17 px spacing, a document margin of 4 and frame margins of 1 give 51 + 8 + 1 + 1
    // + 2 = 63.
    const int height = lines * textBox_->fontMetrics().lineSpacing()
        + static_cast<int>(2 * textBox_->document()->documentMargin()) + margins.top() + margins.bottom() + 2;
    // Sets the height only on a change, so edits within one line post no layout request.
    if (textBox_->height() != height || textBox_->minimumHeight() != height) {
        textBox_->setFixedHeight(height);
        scroll_->updateGeometry();
    }
}

} // namespace korvane
