#include "editor/key_picker/key_picker_search_box.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/accessible_control.h"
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
    // Its icons are its only visible texts: the box and its clear button are named for assistive
    // technology; the search icon names itself after the box.
    const auto& texts = globalTranslations().controlNames();
    auto* search = addAction(iconGlyphIcon(IconGlyph::search, UiTheme::current().text(), 16), QLineEdit::LeadingPosition);
    connect(&UiTheme::current(), &UiTheme::changed, search,
        [search] { search->setIcon(iconGlyphIcon(IconGlyph::search, UiTheme::current().text(), 16)); });
    addAction(clear_, QLineEdit::TrailingPosition);
    nameLineEdit(this, QString::fromStdString(texts.searchKeys()));
    nameActionButton(this, clear_, QString::fromStdString(texts.clearSearch()));
    // clear() reports the empty text like any edit, which ends the search.
    connect(clear_, &QAction::triggered, this, &QLineEdit::clear);
}

} // namespace korvane
