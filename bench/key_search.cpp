// One keystroke in the key picker's search box: the whole categorized key map filtered anew.
#include "model/keygroups/categorized_key_map.h"
#include "model/keygroups/filtered_key_map.h"
#include "model/keygroups/hid_key_matches_query.h"
#include "model/keys/key_catalogue.h"
#include "model/profile/korvane_product_profile.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

void searchKeystroke(benchmark::State& state, const char* query, const KeyNameMap& (*names)())
{
    const CategorizedKeyMap map = buildCategorizedKeyMap(usProductProfile().spec());
    FilteredKeyMap filter(map);
    for (auto _ : state) {
        filter.search(query, names());
        benchmark::DoNotOptimize(filter.state());
    }
    state.counters["visible"] = static_cast<double>(filter.counts()[0] + filter.counts()[1] + filter.counts()[2]
        + filter.counts()[3]);
}

// The matcher alone over every entry of a key-name map, as the key-code suggest box runs it.
void suggestKeystroke(benchmark::State& state, const char* query)
{
    const KeyNameMap& names = hidKeyNamesUsMacOs();
    for (auto _ : state) {
        int matches = 0;
        for (const HidKey& key : names) {
            matches += hidKeyMatchesQuery(key, query) ? 1 : 0;
        }
        benchmark::DoNotOptimize(matches);
    }
}

} // namespace

BENCHMARK_CAPTURE(searchKeystroke, single_letter_a, "a", &hidKeyNamesUsMacOs);
BENCHMARK_CAPTURE(searchKeystroke, vol, "vol", &hidKeyNamesUsMacOs);
BENCHMARK_CAPTURE(searchKeystroke, command_windows, "command", &hidKeyNamesUsWindows);
BENCHMARK_CAPTURE(searchKeystroke, no_match, "zzzz", &hidKeyNamesJisMacOs);
BENCHMARK_CAPTURE(searchKeystroke, clear, "", &hidKeyNamesUsMacOs);
BENCHMARK_CAPTURE(suggestKeystroke, suggest_left, "left");

BENCHMARK_MAIN();
