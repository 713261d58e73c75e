#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace korvane {

class MacroProvider;
class NumberInputRow;
class ProviderContainer;
class SettingsExpanderCard;

// One default time of a macro, in milliseconds within 0 to 10000, as an open expander: its title,
// what it does, "Set default values", and the number row. Each value goes to the macros editor at once.
class MacroTimingSection : public QWidget {
    Q_OBJECT

public:
    enum class Timing { wait,
        tap };

    static constexpr int minMs = 0;
    static constexpr int maxMs = 10000;

    MacroTimingSection(ProviderContainer& container, int macroIndex, Timing timing, QWidget* parent = nullptr);

    Timing timing() const { return timing_; }
    int defaultMs() const { return timing_ == Timing::wait ? 15 : 30; }
    SettingsExpanderCard* expander() const { return expander_; }
    QLabel* title() const { return title_; }
    QLabel* description() const { return description_; }
    QPushButton* defaultButton() const { return defaultButton_; }
    NumberInputRow* numberRow() const { return row_; }

private:
    std::int64_t storedMs() const;
    void store(std::int64_t ms);

    ProviderContainer& container_;
    const int macroIndex_;
    const Timing timing_;
    std::shared_ptr<MacroProvider> macro_;
    SettingsExpanderCard* expander_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    NumberInputRow* row_ = nullptr;
};

// The wait time between the steps of one macro.
class MacroWaitTimeSection : public MacroTimingSection {
    Q_OBJECT

public:
    MacroWaitTimeSection(ProviderContainer& container, int macroIndex, QWidget* parent = nullptr)
        : MacroTimingSection(container, macroIndex, Timing::wait, parent)
    {
    }
};

// The tap time of the key actions of one macro.
class MacroTapTimeSection : public MacroTimingSection {
    Q_OBJECT

public:
    MacroTapTimeSection(ProviderContainer& container, int macroIndex, QWidget* parent = nullptr)
        : MacroTimingSection(container, macroIndex, Timing::tap, parent)
    {
    }
};

} // namespace korvane
