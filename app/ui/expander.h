#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace korvane {

// A header that opens and closes the content below it.
class Expander : public QWidget {
    Q_OBJECT

public:
    Expander(const QString& header, QWidget* content, bool initiallyExpanded, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    QToolButton* headerButton() const { return header_; }
    QWidget* content() const { return content_; }

signals:
    void expandedChanged(bool expanded);

private:
    QToolButton* header_;
    QWidget* content_;
    bool expanded_ = false;
};

} // namespace korvane
