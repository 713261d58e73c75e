#pragma once

#include "editor/drawing/split_card_side.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <cstdint>

namespace korvane {

// One unit's battery and firmware, in a card outlined like the unit itself.
class UnitStatusChip : public QFrame {
    Q_OBJECT

public:
    static constexpr std::int64_t unknownVersion = 0xFFFFFFFF;
    static constexpr std::int64_t unknownBattery = 255;

    UnitStatusChip(bool isRight, bool rightUnitMissing, SplitCardSide position, std::int64_t firmwareVersion,
        std::int64_t batteryLevel, QWidget* parent = nullptr);

    // What the chip shows, derived from its inputs.
    static QColor chipColor(bool rightUnitMissing, std::int64_t batteryLevel);
    static QString batteryText(std::int64_t batteryLevel);
    static double fillFraction(std::int64_t batteryLevel);
    static QString firmwareText(std::int64_t firmwareVersion);
    // Bars of the battery icon, 0..6, 7 for full, -1 for the unknown-battery icon.
    static int batteryIconBars(std::int64_t batteryLevel);

    bool isRight() const { return isRight_; }
    bool rightUnitMissing() const { return rightUnitMissing_; }
    SplitCardSide position() const { return position_; }
    QColor color() const { return color_; }
    QString versionTooltip() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isRight_;
    bool rightUnitMissing_;
    SplitCardSide position_;
    std::int64_t firmwareVersion_;
    std::int64_t batteryLevel_;
    QColor color_;
};

} // namespace korvane
