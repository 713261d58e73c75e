#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace korvane {

class CurrentMacroIndex;
class CustomChoiceChip;
class FlowLayout;
class ProviderContainer;

// One chip per macro of the loaded configuration, numbered by position; a chip shows its macro.
class MacroIndexSelectView : public QWidget {
    Q_OBJECT

public:
    MacroIndexSelectView(ProviderContainer& container, std::shared_ptr<CurrentMacroIndex> macro, QWidget* parent = nullptr);

    const std::vector<CustomChoiceChip*>& chips() const { return chips_; }
    // The tooltips again, in the current language.
    void retranslate();

private:
    void rebuild();
    void select();

    ProviderContainer& container_;
    std::shared_ptr<CurrentMacroIndex> macro_;
    FlowLayout* flow_ = nullptr;
    std::vector<CustomChoiceChip*> chips_;
};

} // namespace korvane
