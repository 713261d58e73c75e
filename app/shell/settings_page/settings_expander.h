#pragma once

#include <QWidget>

class QToolButton;

namespace korvane {

// An expander: a header row with a chevron that shows or hides the content below it.
class SettingsExpander : public QWidget {
    Q_OBJECT

public:
    SettingsExpander(QWidget* header, QWidget* content, bool expanded, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    QToolButton* chevron_;
    bool expanded_;
};

} // namespace korvane
