#pragma once

#include <QLineEdit>

class QAction;

namespace korvane {

// The picker's one-line search field: a search icon at its start and a clear button at its end,
// both always shown.
class KeyPickerSearchBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int boxWidth = 180;

    explicit KeyPickerSearchBox(QWidget* parent = nullptr);

    QAction* clearAction() const { return clear_; }

private:
    QAction* clear_;
};

} // namespace korvane
