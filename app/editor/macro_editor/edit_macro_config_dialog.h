#pragma once

#include "ui/light_dismiss_dialog.h"

class QLabel;

namespace korvane {

class MacroTapTimeSection;
class MacroWaitTimeSection;
class ProviderContainer;

// The wait time and the tap time of one macro. No action buttons: a click outside or Escape closes it,
// every change is already stored.
class EditMacroConfigDialog : public LightDismissDialog {
    Q_OBJECT

public:
    EditMacroConfigDialog(ProviderContainer& container, int macroIndex, QWidget* parent = nullptr);

    int macroIndex() const { return macroIndex_; }
    QLabel* title() const { return title_; }
    MacroWaitTimeSection* waitSection() const { return wait_; }
    MacroTapTimeSection* tapSection() const { return tap_; }

private:
    const int macroIndex_;
    QLabel* title_ = nullptr;
    MacroWaitTimeSection* wait_ = nullptr;
    MacroTapTimeSection* tap_ = nullptr;
};

} // namespace korvane
