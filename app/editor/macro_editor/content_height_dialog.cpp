/*
 * Fits a light-dismiss dialog's card to its layout's height at the card's current width, capped by
 * the window, and centres it vertically while keeping its x and width. Both show and resize refit
 * it.
 */
#include "editor/macro_editor/content_height_dialog.h"

#include <QLayout>

#include <algorithm>

namespace korvane {

namespace {

constexpr int windowMargin = 32;

} // namespace

ContentHeightDialog::ContentHeightDialog(QWidget* parent, int maxCardWidth)
    : LightDismissDialog(parent, maxCardWidth)
{
}

void ContentHeightDialog::fitCard()
{
    QWidget* face = card();
    QLayout* layout = face->layout();
    if (!layout)
        return;
    const int width = face->width();
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    // A 500-tall window caps the height at 436, so content wanting 600 gets 436 and sits at y 32.
    const int height = std::min(wanted, std::max(0, this->height() - 2 * windowMargin));
    face->setGeometry(face->x(), (this->height() - height) / 2, width, height);
}

void ContentHeightDialog::showEvent(QShowEvent* event)
{
    LightDismissDialog::showEvent(event);
    fitCard();
}

void ContentHeightDialog::resizeEvent(QResizeEvent* event)
{
    LightDismissDialog::resizeEvent(event);
    fitCard();
}

} // namespace korvane
