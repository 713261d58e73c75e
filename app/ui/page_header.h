#pragma once

#include <QLabel>

namespace korvane {

// The header of a page, one style for every page and both languages: the theme's title style.
class PageHeader : public QLabel {
    Q_OBJECT

public:
    explicit PageHeader(const QString& text = QString(), QWidget* parent = nullptr);
};

} // namespace korvane
