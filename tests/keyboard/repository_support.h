/*
 * RepositoryTest gives tests a repository over the fixture's service whose storage wait does not
 * pause. edited produces a configuration that differs from a loaded one in two layer bindings, one
 * macro and the device settings. count filters a request list by command.
 */
#pragma once

#include "keyboard/repository/korvane_config_repository.h"
#include "link_fixture.h"

namespace testlink {

// Repository tests: storage polls without the 100 ms pause.
class RepositoryTest : public LinkTest {
protected:
    // A zero pause keeps busy polling fast. The 50 rounds still cap how many polls a storage wait
    // sends.
    korvane::KorvaneConfigRepository repository{service, korvane::StorageWait{0ms, 50}};

    // A configuration that differs from the factory map in a layer key, a macro and the settings.
    static korvane::KorvaneConfig edited(const korvane::KorvaneConfig& base)
    {
        using namespace korvane;
        // The layer and macro maps are copied into entry vectors, changed, and rebuilt. Position 0
        // of layer 0 lies in the first write chunk, and tests rely on that.
        std::vector<LayerMap::Entry> layers(base.keymap().layerMap().begin(), base.keymap().layerMap().end());
        layers[2].second[5] = BehaviorRaw(6, 0, 0x02070004, 0);
        layers[0].second[0] = BehaviorRaw(6, 0, 0x00070029, 0);
        std::vector<MacroMap::Entry> macros(base.keymap().macroMap().begin(), base.keymap().macroMap().end());
        const std::vector<BehaviorRaw> steps{BehaviorRaw(6, 0, 0x00070005, 0), BehaviorRaw(6, 0, 0x00070006, 0),
            BehaviorRaw(6, 0, 0x00070007, 0)};
        // MacroConfig's first value, 3, matches the three steps, and the save test expects it in
        // the 0x31 write.
        macros[1].second = MacroInfo(MacroConfig(3, 40, 20), steps);
        return base.withKeymap(Keymap(LayerMap(layers), MacroMap(macros)))
            .withDeviceConfig(DeviceConfig(20000, 900000, false));
    }

    // Returns the requests whose command equals the argument, not a number, so callers take
    // size().
    static std::vector<Request> count(const std::vector<Request>& all, int command)
    {
        std::vector<Request> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const Request& r) { return std::get<0>(r) == command; });
        return out;
    }
};

} // namespace testlink
