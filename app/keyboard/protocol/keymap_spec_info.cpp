/*
 * Hash and text form of the keymap spec, covering its nine fields: matrix size, keymap length,
 * counts of layers, macros, combos and BLE profiles, and the binding limits.
 */
#include "keyboard/protocol/keymap_spec_info.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t KeymapSpecInfo::hash() const
{
    // Fields go in after a type-name seed in the same order as toString prints them, so reordering
    // these lines changes every hash value.
    std::size_t seed = hashSeed("KeymapSpecInfo");
    hashField(seed, matrixCols_);
    hashField(seed, matrixRows_);
    hashField(seed, keymapLength_);
    hashField(seed, layerCount_);
    hashField(seed, macroCount_);
    hashField(seed, comboCount_);
    hashField(seed, macroBindingsMax_);
    hashField(seed, comboBindingsMax_);
    hashField(seed, bleProfileCount_);
    return seed;
}

std::string KeymapSpecInfo::toString() const
{
    // Each field prints as a decimal number after its name.
    return "KeymapSpecInfo(matrixCols: " + std::to_string(matrixCols_) + ", matrixRows: " + std::to_string(matrixRows_) + ", keymapLength: " + std::to_string(keymapLength_) + ", layerCount: " + std::to_string(layerCount_) + ", macroCount: " + std::to_string(macroCount_) + ", comboCount: " + std::to_string(comboCount_) + ", macroBindingsMax: " + std::to_string(macroBindingsMax_) + ", comboBindingsMax: " + std::to_string(comboBindingsMax_) + ", bleProfileCount: " + std::to_string(bleProfileCount_) + ")";
}

} // namespace korvane
