#pragma once

#include <QFrame>

namespace korvane {

// A full-width card: `content` takes the remaining width, `trailing` sits at the right.
class SectionCard : public QFrame {
    Q_OBJECT

public:
    SectionCard(QWidget* content, QWidget* trailing, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
