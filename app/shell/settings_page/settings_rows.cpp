/*
 * Small builders shared by the settings sections: a wrapping section title, a bold row title with
 * an optional description, a combo box that sizes itself to its items, and a selection helper that
 * emits no signals.
 */
#include "shell/settings_page/settings_rows.h"

#include "ui/ui_theme.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane {

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("sectionTitle");
    label->setFont(sectionTitleTextStyle());
    // A long title (the Japanese ones) wraps at the minimum window width instead of widening the page.
    label->setWordWrap(true);
    return label;
}

QWidget* rowContent(const QString& title, const QString& description)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* titleLabel = new QLabel(title, content);
    titleLabel->setObjectName("rowTitle");
    QFont font = titleLabel->font();
    font.setBold(true);
    titleLabel->setFont(font);
    column->addWidget(titleLabel);
    // An empty description adds no label, so the row shows only its title.
    if (!description.isEmpty()) {
        auto* descriptionLabel = new QLabel(description, content);
        descriptionLabel->setObjectName("rowDescription");
        descriptionLabel->setWordWrap(true);
        column->addWidget(descriptionLabel);
    }
    return content;
}

QComboBox* choiceBox(const char* objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    // Sized to its longest item, so translated texts fit.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

void selectQuietly(QComboBox* box, int position)
{
    // Blocks the box's signals for this scope, so showing the stored state does not call the
    // setters back.
    const QSignalBlocker blocker(box);
    // When position is not among the items' data, findData returns -1 and the box is left with no
    // selection.
    box->setCurrentIndex(box->findData(position));
}

} // namespace korvane
