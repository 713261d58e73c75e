#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace korvane {

// A modal content dialog that lies over the whole window: a dimmed layer with the dialog's card
// centred on it. A click on the dimmed layer, outside the card, rejects the dialog, as Escape does.
class LightDismissDialog : public QDialog {
    Q_OBJECT

public:
    explicit LightDismissDialog(QWidget* parent, int maxCardWidth = 600);

    // The body of the card, above the actions; it gets all the height the card may take.
    void setContent(QWidget* content);
    // An action button in the row at the bottom, accent-filled or standard; the caller wires it.
    QPushButton* addButton(const QString& label, bool filled);
    QWidget* card() const { return card_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeCard();

    int maxCardWidth_;
    QWidget* card_;
    QVBoxLayout* body_;
    QHBoxLayout* actions_;
};

} // namespace korvane
