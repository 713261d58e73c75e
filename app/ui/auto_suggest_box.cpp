/*
 * Wraps a QLineEdit and a QCompleter into a search box whose suggestion list the owner fills. Each
 * edit is re-emitted as textEdited and opens the popup. The owner answers with setSuggestions,
 * which rebuilds the model; each item keeps its row and detail text in custom roles. The completer
 * shows every row unfiltered, SuggestionDelegate paints the label and detail side by side, and a
 * choice emits suggestionChosen with the stored row. Down in the box opens the list through an
 * event filter.
 */
#include "ui/auto_suggest_box.h"

#include "ui/icon_glyph.h"
#include "ui/ui_theme.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Custom roles on each item: the index in the list given to setSuggestions, and the detail string
// the delegate paints.
constexpr int rowRole = Qt::UserRole + 1;
constexpr int detailRole = Qt::UserRole + 2;

// The label at the left, the detail right-aligned in what is left of the line.
class SuggestionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style draws the background and selection with the text emptied, so that the label
        // and detail can be drawn by hand below.
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        const QString label = base.text;
        base.text.clear();
        QStyle* style = base.widget ? base.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &base, painter, base.widget);
        // Inset 8 pixels on each side.
        const QRect area = option.rect.adjusted(8, 0, -8, 0);
        const QColor color = option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                                   : option.palette.text().color();
        painter->save();
        painter->setPen(color);
        painter->setFont(option.font);
        const QFontMetrics metrics(option.font);
        // A little slack: the measured advance alone can round below what the text needs.
        const int labelWidth = std::min(metrics.horizontalAdvance(label) + 4, area.width() / 2);
        painter->drawText(QRect(area.left(), area.top(), labelWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(label, Qt::ElideRight, labelWidth));
        // The detail starts 12 pixels past the label's box and fills the rest of the line.
        const QRect detailArea = area.adjusted(labelWidth + 12, 0, 0, 0);
        const QString detail = index.data(detailRole).toString();
        painter->drawText(detailArea, Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(detail, Qt::ElideRight, detailArea.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // At least 32 pixels tall, matching the edit's minimum height.
        return {size.width(), std::max(size.height(), 32)};
    }
};

} // namespace

AutoSuggestBox::AutoSuggestBox(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , model_(new QStandardItemModel(this))
    , completer_(new QCompleter(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    edit_->setMinimumHeight(32);
    edit_->setClearButtonEnabled(true);
    edit_->addAction(iconGlyphIcon(IconGlyph::search, UiTheme::current().text(), 16), QLineEdit::LeadingPosition);

    // The owner filters; the completer only shows the list and reports the choice.
    completer_->setModel(model_);
    // Unfiltered mode shows every row whatever is typed, so the list the owner passes is exactly
    // what appears.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(8);
    completer_->setWidget(edit_);
    completer_->popup()->setItemDelegate(new SuggestionDelegate(completer_->popup()));

    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        emit textEdited(text);
        showSuggestions();
    });
    // The stored rowRole, not the index's own row, gives the position in the list passed to
    // setSuggestions.
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
        [this](const QModelIndex& index) { emit suggestionChosen(index.data(rowRole).toInt()); });
    edit_->installEventFilter(this);
}

void AutoSuggestBox::setPlaceholderText(const QString& text)
{
    edit_->setPlaceholderText(text);
}

QString AutoSuggestBox::text() const
{
    return edit_->text();
}

void AutoSuggestBox::setSuggestions(const QList<Suggestion>& suggestions)
{
    // clear() drops the old items. Rows are numbered from 0 in the order given.
    model_->clear();
    for (int row = 0; row < suggestions.size(); ++row) {
        auto* item = new QStandardItem(suggestions[row].label);
        item->setData(row, rowRole);
        item->setData(suggestions[row].detail, detailRole);
        item->setToolTip(suggestions[row].detail);
        item->setEditable(false);
        model_->appendRow(item);
    }
}

int AutoSuggestBox::suggestionCount() const
{
    return model_->rowCount();
}

AutoSuggestBox::Suggestion AutoSuggestBox::suggestionAt(int row) const
{
    const QStandardItem* item = model_->item(row);
    // A row out of range yields an empty Suggestion.
    if (!item)
        return {};
    return {item->text(), item->data(detailRole).toString()};
}

void AutoSuggestBox::showSuggestions()
{
    // With no rows, any open popup is hidden rather than shown empty.
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // An empty prefix keeps the typed text from steering the completer. The edit's rect, 2 pixels
    // taller, places the popup just below the box.
    completer_->setCompletionPrefix(QString());
    completer_->complete(edit_->rect().adjusted(0, 0, 0, 2));
}

QAbstractItemView* AutoSuggestBox::popup() const
{
    return completer_->popup();
}

bool AutoSuggestBox::eventFilter(QObject* watched, QEvent* event)
{
    // Down in the box opens the list, as in the desktop control set.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only while the list is closed; the key is consumed so the edit does not act on it.
        if (key->key() == Qt::Key_Down && !completer_->popup()->isVisible()) {
            showSuggestions();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane
