/*
 * Filters a shared key-name map by typed text into an AutoSuggestBox and reports the chosen key.
 * suggested_ holds pointers into keys_, in the same order as the rows handed to the box, so a
 * chosen row indexes it directly. Holding keys_ here keeps the map those pointers point into alive
 * as long as this widget.
 */
#include "editor/param_editors/keycode_suggest_box.h"

#include "editor/param_editors/bold_label.h"
#include "model/keygroups/hid_key_matches_query.h"
#include "ui/accessible_control.h"
#include "ui/auto_suggest_box.h"

#include <QVBoxLayout>

namespace korvane {

KeycodeSuggestBox::KeycodeSuggestBox(std::shared_ptr<const KeyNameMap> keys, std::optional<QString> label,
    std::optional<QString> placeholder, std::function<void(const HidKey&)> onSelected, QWidget* parent)
    : QWidget(parent)
    , keys_(std::move(keys))
    , onSelected_(std::move(onSelected))
    , box_(new AutoSuggestBox(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QString title = label.value_or("Key code");
    layout->addWidget(boldLabel(title, this));
    layout->addWidget(box_);
    nameLineEdit(box_->lineEdit(), title);
    box_->setPlaceholderText(placeholder.value_or("Type a Keycode"));
    connect(box_, &AutoSuggestBox::textEdited, this, &KeycodeSuggestBox::filter);
    connect(box_, &AutoSuggestBox::suggestionChosen, this, [this](int row) {
        // A row outside suggested_, such as -1, is ignored, as is any choice when no callback was
        // given.
        if (row >= 0 && row < static_cast<int>(suggested_.size()) && onSelected_)
            onSelected_(*suggested_[row]);
    });
    // An empty query at construction lists every key of the map.
    filter(QString());
}

void KeycodeSuggestBox::filter(const QString& text)
{
    const std::string query = text.toStdString();
    // Cleared and refilled alongside suggestions, so row i of the box is always suggested_[i].
    suggested_.clear();
    QList<AutoSuggestBox::Suggestion> suggestions;
    for (const HidKey& key : *keys_) {
        // An empty query passes every key without calling hidKeyMatchesQuery.
        if (!query.empty() && !hidKeyMatchesQuery(key, query))
            continue;
        suggested_.push_back(&key);
        suggestions.push_back({QString::fromStdString(key.symbol()), QString::fromStdString(key.description())});
    }
    box_->setSuggestions(suggestions);
}

} // namespace korvane
