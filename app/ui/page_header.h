#pragma once

#include <QLabel>
#include <QMargins>

namespace korvane {

// Where a page's header stands inside the page, the same on every page so that it stays in place
// when the page changes; the bottom is the page's own.
inline constexpr QMargins pageHeaderInsets{24, 16, 24, 0};

// The header of a page, one style for every page and both languages: the theme's title style.
class PageHeader : public QLabel {
    Q_OBJECT

public:
    explicit PageHeader(const QString& text = QString(), QWidget* parent = nullptr);
};

} // namespace korvane
