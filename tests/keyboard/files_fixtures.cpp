/*
 * Builds the shared inputs of the keyboard file tests: a keyboard model list filled as at
 * start-up, a configuration that passes strict verification, its file text as a chosen tool
 * version writes it, and raw byte reads and writes of files. Tests call ensureKeyboardModels
 * before anything that looks up a product code, then derive malformed or alternative files from
 * validConfig and fileText.
 */
#include "files_fixtures.h"

#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "keyboard/files/config_file.h"
#include "model/profile/keyboard_model.h"

using namespace korvane;

namespace opstest {

void ensureKeyboardModels()
{
    keyboardModelList().fill();
}

KorvaneConfig validConfig(std::int64_t productCode, std::int64_t idleTime, std::int64_t sleepTime)
{
    std::vector<LayerMap::Entry> layers;
    // Each of the 8 layers gets 108 default bindings with only slots 0 to 3 and 107 set. The
    // second argument of the slot-2 binding uses (layer + 1) % 8 so it stays in 0..7: layer 7
    // gives 0.
    for (std::int64_t layer = 0; layer < 8; ++layer) {
        std::vector<BehaviorRaw> bindings(108);
        bindings[0] = BehaviorRaw(6, 0, 0x070004 + layer, 0); // kp A, B, ...
        bindings[1] = BehaviorRaw(6, 0, 0x02070005, 0); // kp Shift+B
        bindings[2] = BehaviorRaw(12, 0, (layer + 1) % 8, 0); // mo
        bindings[3] = BehaviorRaw(23, 0, 0, 0); // transparent
        bindings[107] = BehaviorRaw(2, 0, 3, 4); // bt SEL 4
        layers.emplace_back(layer, std::move(bindings));
    }
    std::vector<MacroMap::Entry> macros;
    for (std::int64_t macro = 0; macro < 8; ++macro) {
        std::vector<BehaviorRaw> steps;
        if (macro == 1)
            steps = {BehaviorRaw(6, 0, 0x07000B, 0), BehaviorRaw(6, 0, 0x070008, 0)};
        // Each macro's config count equals its step count: 0 for every macro except macro 1, which
        // gets 2.
        macros.emplace_back(macro, MacroInfo(MacroConfig(std::int64_t(steps.size()), 30, 15), steps));
    }
    return KorvaneConfig(FirmwareInfo(productCode, 0x010203, 0x010204),
        Keymap(LayerMap(std::move(layers)), MacroMap(std::move(macros))),
        DeviceConfig(idleTime, sleepTime, true));
}

std::string fileText(const KorvaneConfig& config, const std::string& toolVersion)
{
    // Goes through ConfigFile's own JSON, so the text matches the envelope the repository writes
    // and reads.
    return ConfigFile(toolVersion, config).toJson().dump();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // EXPECT rather than ASSERT because gtest's ASSERT needs a void function; if the open fails,
    // readAll gives empty bytes and the caller's comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT here returns only from this helper, not from the calling test, which still goes on to
    // open the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace opstest
