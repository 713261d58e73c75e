#pragma once

#include <QWidget>

class QScrollArea;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Builds the scrolled content; a rebuild after a change of locale keeps the cards' open states.
    void build();

    ProviderContainer& container_;
    QScrollArea* scroll_ = nullptr;
    int localeListener_ = -1;
    DeviceConfigCommandBar* commandBar_ = nullptr;
    BatterySection* battery_ = nullptr;
    EditedModelLabel* modelLabel_ = nullptr;
};

} // namespace korvane
