#pragma once

#include "ui/command_bar.h"

#include <memory>

class QToolButton;

namespace korvane {

class AppAsyncOperationController;
class DeviceConfigEditor;
class DeviceConfigIsDirty;
class ProviderContainer;
class SessionStatusNotifier;

// Upload, Download | Discard | Manufacture Reset of the device settings.
class DeviceConfigCommandBar : public CommandBar {
    Q_OBJECT

public:
    explicit DeviceConfigCommandBar(ProviderContainer& container, QWidget* parent = nullptr);
    ~DeviceConfigCommandBar() override;

    QToolButton* uploadButton() const { return upload_; }
    QToolButton* downloadButton() const { return download_; }
    QToolButton* discardButton() const { return discard_; }
    QToolButton* resetButton() const { return reset_; }
    // The information badge on Upload while the settings are dirty.
    bool showsDirtyBadge() const;

private:
    void refresh();
    void download();
    void manufactoryReset();

    // Read when a command runs: building the page does not build the keyboard and file links.
    AppAsyncOperationController& operations();

    ProviderContainer& container_;
    SessionStatusNotifier& session_;
    DeviceConfigEditor& editor_;
    std::shared_ptr<DeviceConfigIsDirty> dirty_;
    QToolButton* upload_ = nullptr;
    QToolButton* download_ = nullptr;
    QToolButton* discard_ = nullptr;
    QToolButton* reset_ = nullptr;
};

} // namespace korvane
