#include "editor/key_picker/key_picker_search_box.h"

#include "ui/icon_glyph.h"
#include "ui/ui_theme.h"

#include <QAction>
#include <QStyle>

namespace korvane {

KeyPickerSearchBox::KeyPickerSearchBox(QWidget* parent)
    : QLineEdit(parent)
    , clear_(new QAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QString(), this))
{
    setObjectName("keyPickerSearchBox");
    setFixedWidth(boxWidth);
    auto* search = addAction(iconGlyphIcon(IconGlyph::search, UiTheme::current().text(), 16), QLineEdit::LeadingPosition);
    connect(&UiTheme::current(), &UiTheme::changed, search,
        [search] { search->setIcon(iconGlyphIcon(IconGlyph::search, UiTheme::current().text(), 16)); });
    addAction(clear_, QLineEdit::TrailingPosition);
    // clear() reports the empty text like any edit, which ends the search.
    connect(clear_, &QAction::triggered, this, &QLineEdit::clear);
}

} // namespace korvane
