#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvane {

enum class BluetoothCommand { clear,
    next,
    prev,
    select,
    clearAll,
    disconnect };
enum class MouseEmulationCommand { leftClick,
    rightClick,
    middleClick,
    mb4,
    mb5 };
enum class OutputsCommand { toggle,
    usb,
    ble };

// Values in declaration order (the order of the command selectors and text tables).
std::span<const BluetoothCommand> allBluetoothCommands();
std::span<const MouseEmulationCommand> allMouseEmulationCommands();
std::span<const OutputsCommand> allOutputsCommands();

std::int64_t codeOf(BluetoothCommand command);
std::int64_t codeOf(MouseEmulationCommand command);
std::int64_t codeOf(OutputsCommand command);

// The command with this code (looked up by code, never by position), or none.
std::optional<BluetoothCommand> bluetoothCommandFromCode(std::int64_t code);
std::optional<MouseEmulationCommand> mouseEmulationCommandFromCode(std::int64_t code);
std::optional<OutputsCommand> outputsCommandFromCode(std::int64_t code);

// "BluetoothCommand.clearAll"
std::string toString(BluetoothCommand command);
std::string toString(MouseEmulationCommand command);
std::string toString(OutputsCommand command);

// The short text in string forms and keycap labels: "CLR ALL", "MB4", "USB".
const std::string& commandText(BluetoothCommand command);
const std::string& commandText(MouseEmulationCommand command);
const std::string& commandText(OutputsCommand command);

} // namespace korvane
