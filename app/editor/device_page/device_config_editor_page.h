#pragma once

#include <QWidget>

namespace korvane {

class BatterySection;
class DeviceConfigCommandBar;
class EditedModelLabel;
class ProviderContainer;

// Edits the loaded configuration's idle and sleep settings; holds no state of its own.
class DeviceConfigEditorPage : public QWidget {
    Q_OBJECT

public:
    explicit DeviceConfigEditorPage(ProviderContainer& container, QWidget* parent = nullptr);
    ~DeviceConfigEditorPage() override;

    DeviceConfigCommandBar* commandBar() const { return commandBar_; }
    BatterySection* batterySection() const { return battery_; }
    EditedModelLabel* modelLabel() const { return modelLabel_; }

private:
    DeviceConfigCommandBar* commandBar_ = nullptr;
    BatterySection* battery_ = nullptr;
    EditedModelLabel* modelLabel_ = nullptr;
};

} // namespace korvane
