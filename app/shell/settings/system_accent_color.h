#pragma once

#include "shell/settings/accent_color_swatch.h"

#include <QColor>
#include <QObject>

namespace korvane {

// The operating system's accent colour (systemAccentColorProvider). This base keeps a default
// accent and never changes; the start-up sequence overrides it with the platform's service.
class SystemAccentColor : public QObject {
    Q_OBJECT

public:
    static constexpr const char* providerName = "systemAccentColorProvider";
    static QColor defaultAccent() { return QColor(0x00, 0x78, 0xd4); }

    SystemAccentColor();

    QColor accent() const { return swatch_.normal; }
    const AccentColorSwatch& swatch() const { return swatch_; }
    // Reads the accent again, all its shades.
    virtual void reload() { }

signals:
    // The operating system reported a new accent colour.
    void accentChanged(const QColor& color);

protected:
    void setAccent(const QColor& color);

private:
    AccentColorSwatch swatch_;
};

} // namespace korvane
