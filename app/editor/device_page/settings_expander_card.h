#pragma once

#include <QWidget>

class QToolButton;

namespace korvane {

// A card whose header (title lines and a trailing control) opens and closes the content below.
class SettingsExpanderCard : public QWidget {
    Q_OBJECT

public:
    SettingsExpanderCard(QWidget* header, QWidget* trailing, QWidget* content, bool initiallyOpen,
        QWidget* parent = nullptr);

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    QToolButton* chevron() const { return chevron_; }
    QWidget* content() const { return content_; }

private:
    QToolButton* chevron_ = nullptr;
    QWidget* content_ = nullptr;
    bool open_ = false;
};

} // namespace korvane
