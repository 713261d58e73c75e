#pragma once

#include "ui/overlay_dialog.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace korvane {

// A modal content dialog that lies over the whole window: a dimmed layer with the dialog's card
// centred on it. A click on the dimmed layer, outside the card, rejects the dialog, as Escape does.
class LightDismissDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit LightDismissDialog(QWidget* parent, int maxCardWidth = 600, CardHeight height = CardHeight::fill);

    // The body of the card, above the actions; it gets all the height the card may take.
    void setContent(QWidget* content);
    // An action button in the row at the bottom, accent-filled or standard; the caller wires it.
    QPushButton* addButton(const QString& label, bool filled);

private:
    QVBoxLayout* body_;
    QHBoxLayout* actions_;
};

} // namespace korvane
