/*
 * Keeps one table per command enumeration, pairing each value with its raw code, its value name
 * and its short keycap text, and answers every lookup from those tables. The tables are built
 * once, on first use, as a function-local static. Construction checks that row i holds the
 * enumerator with value i, so lookups by value index rows directly. Lookups by code scan the rows,
 * because codes need not match positions: the mouse codes are the bit values 1, 2, 4, 8 and 16.
 */
#include "model/behavior/behavior_commands.h"

#include <array>
#include <stdexcept>

namespace korvane {

namespace {

template <class Command>
struct CommandRow {
    Command value;
    std::int64_t code;
    std::string name;
    std::string text;
};

template <class Command, std::size_t N>
struct CommandTable {
    std::string enumName;
    std::array<CommandRow<Command>, N> rows;
    std::array<Command, N> values;

    CommandTable(std::string enumName_, std::array<CommandRow<Command>, N> rows_)
        : enumName(std::move(enumName_))
        , rows(std::move(rows_))
    {
        for (std::size_t i = 0; i < N; ++i) {
            // A row out of order throws std::logic_error at the first lookup of any command, since
            // that is when the tables are built.
            if (rows[i].value != static_cast<Command>(i))
                throw std::logic_error("Command table out of declaration order: " + enumName);
            values[i] = rows[i].value;
        }
    }

    // Rows are in declaration order, so the value indexes its row.
    const CommandRow<Command>& row(Command command) const { return rows[static_cast<std::size_t>(command)]; }

    // A linear scan: with duplicate codes the first row wins, and a code in no row, such as 3 for
    // the mouse table, gives none.
    std::optional<Command> fromCode(std::int64_t code) const
    {
        for (const auto& r : rows) {
            if (r.code == code)
                return r.value;
        }
        return std::nullopt;
    }
};

// Every command of the three enumerations in declaration order: code, value name, short text.
struct CommandTables {
    using B = BluetoothCommand;
    using M = MouseEmulationCommand;
    using O = OutputsCommand;

    CommandTable<B, 6> bluetooth{"BluetoothCommand",
        {{{B::clear, 0, "clear", "CLR"}, {B::next, 1, "next", "NXT"}, {B::prev, 2, "prev", "PRV"},
            {B::select, 3, "select", "SEL"}, {B::clearAll, 4, "clearAll", "CLR ALL"},
            {B::disconnect, 5, "disconnect", "DISC"}}}};
    CommandTable<M, 5> mouse{"MouseEmulationCommand",
        {{{M::leftClick, 1, "leftClick", "LCLK"}, {M::rightClick, 2, "rightClick", "RCLK"},
            {M::middleClick, 4, "middleClick", "MCLK"}, {M::mb4, 8, "mb4", "MB4"}, {M::mb5, 16, "mb5", "MB5"}}}};
    CommandTable<O, 3> outputs{"OutputsCommand",
        {{{O::toggle, 0, "toggle", "TOG"}, {O::usb, 1, "usb", "USB"}, {O::ble, 2, "ble", "BLE"}}}};
};

const CommandTables& tables()
{
    // Built on the first call; initialisation of a function-local static is thread-safe in C++11
    // and later.
    static const CommandTables all;
    return all;
}

const auto& bluetooth()
{
    return tables().bluetooth;
}
const auto& mouse()
{
    return tables().mouse;
}
const auto& outputs()
{
    return tables().outputs;
}

} // namespace

std::span<const BluetoothCommand> allBluetoothCommands()
{
    // The span views the values array of the static table, so it stays valid after the call
    // returns.
    return bluetooth().values;
}
std::span<const MouseEmulationCommand> allMouseEmulationCommands()
{
    return mouse().values;
}
std::span<const OutputsCommand> allOutputsCommands()
{
    return outputs().values;
}

// Trace: MouseEmulationCommand::mb4 has value 3, so row 3 is read and gives code 8.
std::int64_t codeOf(BluetoothCommand command)
{
    return bluetooth().row(command).code;
}
std::int64_t codeOf(MouseEmulationCommand command)
{
    return mouse().row(command).code;
}
std::int64_t codeOf(OutputsCommand command)
{
    return outputs().row(command).code;
}

std::optional<BluetoothCommand> bluetoothCommandFromCode(std::int64_t code)
{
    return bluetooth().fromCode(code);
}
std::optional<MouseEmulationCommand> mouseEmulationCommandFromCode(std::int64_t code)
{
    return mouse().fromCode(code);
}
std::optional<OutputsCommand> outputsCommandFromCode(std::int64_t code)
{
    return outputs().fromCode(code);
}

std::string toString(BluetoothCommand command)
{
    return bluetooth().enumName + "." + bluetooth().row(command).name;
}
std::string toString(MouseEmulationCommand command)
{
    return mouse().enumName + "." + mouse().row(command).name;
}
std::string toString(OutputsCommand command)
{
    return outputs().enumName + "." + outputs().row(command).name;
}

// The returned reference points into the static table, which is never rebuilt.
const std::string& commandText(BluetoothCommand command)
{
    return bluetooth().row(command).text;
}
const std::string& commandText(MouseEmulationCommand command)
{
    return mouse().row(command).text;
}
const std::string& commandText(OutputsCommand command)
{
    return outputs().row(command).text;
}

} // namespace korvane
