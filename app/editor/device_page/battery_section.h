#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;

namespace korvane {

class DeviceConfigEditor;
class IdleTimeMs;
class NumberInputRow;
class ProviderContainer;
class SettingsExpanderCard;
class SleepEnabled;
class SleepTimeMs;

// The idle and sleep settings in seconds and the note on auto sleep; edits go to the editor.
class BatterySection : public QWidget {
    Q_OBJECT

public:
    explicit BatterySection(ProviderContainer& container, QWidget* parent = nullptr);
    ~BatterySection() override;

    // The stored milliseconds as the whole seconds a row shows, held within the setting's limits.
    static int idleSeconds(std::int64_t ms);
    static int sleepSeconds(std::int64_t ms);

    NumberInputRow* idleRow() const { return idleRow_; }
    NumberInputRow* sleepRow() const { return sleepRow_; }
    QCheckBox* sleepSwitch() const { return sleepSwitch_; }
    QLabel* sleepState() const { return sleepState_; }
    QLabel* sleepLabel() const { return sleepLabel_; }
    QCheckBox* autoSleepSwitch() const { return autoSleepSwitch_; }
    SettingsExpanderCard* idleCard() const { return idleCard_; }
    // The idle card open, the sleep card open only while sleep is enabled.
    void openCardsAsAtFirstBuild();
    SettingsExpanderCard* sleepCard() const { return sleepCard_; }

private:
    QWidget* buildIdleCard();
    QWidget* buildSleepCard();
    QWidget* buildAutoSleepCard();
    void showIdle();
    void showSleep();

    DeviceConfigEditor& editor_;
    std::shared_ptr<IdleTimeMs> idle_;
    std::shared_ptr<SleepTimeMs> sleepTime_;
    std::shared_ptr<SleepEnabled> sleepEnabled_;
    NumberInputRow* idleRow_ = nullptr;
    NumberInputRow* sleepRow_ = nullptr;
    QCheckBox* sleepSwitch_ = nullptr;
    QLabel* sleepState_ = nullptr;
    QLabel* sleepLabel_ = nullptr;
    QCheckBox* autoSleepSwitch_ = nullptr;
    SettingsExpanderCard* idleCard_ = nullptr;
    SettingsExpanderCard* sleepCard_ = nullptr;
};

} // namespace korvane
