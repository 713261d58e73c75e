/*
 * Benchmarks encoding and parsing one full layer's packets. 108 bindings are split into 18 chunks
 * of 6, and each chunk is built into a SetLayerRequest. 18 hand-built response packets carrying
 * the same bindings are parsed by GetLayerRequest. The bindings, chunks and responses are made
 * once, before the timed loop, so each iteration times only the 18 requests. Items processed count
 * packets.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "keyboard/protocol/behavior_raw_wire.h"
#include "keyboard/protocol/get_layer_request.h"
#include "keyboard/protocol/set_layer_request.h"

using namespace korvane;

// One layer of 108 bindings travels in 18 packets of 6.
namespace {

constexpr std::int64_t layerLength = 108;
constexpr std::int64_t chunk = 6;

// Each binding's fields come from its key index, so the bindings of a layer differ from one
// another; for example, key 5 gives 5, 0, 0x00070005 and 0xFFFFFFFA.
std::vector<BehaviorRaw> layerBindings()
{
    std::vector<BehaviorRaw> raws;
    for (std::int64_t key = 0; key < layerLength; ++key)
        raws.emplace_back(key % 40, 0, 0x00070000 + key, 0xFFFFFFFF - key);
    return raws;
}

// The keyboard's answers to the 18 getLayer requests of layer 3.
std::vector<HidRawPacket> layerResponses(const std::vector<BehaviorRaw>& raws)
{
    std::vector<HidRawPacket> responses;
    // Offsets run 0, 6, … 102. Bytes 0 to 3 carry the command code, layer 3, the offset and the
    // count. Each binding takes 10 bytes from byte 4, so six bindings fill bytes 4 to 63.
    for (std::int64_t offset = 0; offset < layerLength; offset += chunk) {
        HidRawPacket packet;
        packet.writeUint8(0, commandCode(CommandId::getLayer));
        packet.writeUint8(1, 3);
        packet.writeUint8(2, offset);
        packet.writeUint8(3, chunk);
        for (std::int64_t j = 0; j < chunk; ++j)
            writeBehaviorRaw(packet, 4 + 10 * static_cast<std::size_t>(j), raws[static_cast<std::size_t>(offset + j)]);
        responses.push_back(packet);
    }
    return responses;
}

} // namespace

static void encodeLayerPackets(benchmark::State& state)
{
    const std::vector<BehaviorRaw> raws = layerBindings();
    std::vector<BehaviorPacket> chunks;
    for (std::int64_t offset = 0; offset < layerLength; offset += chunk)
        chunks.emplace_back(std::vector<BehaviorRaw>(raws.begin() + offset, raws.begin() + offset + chunk));
    for (auto _ : state) {
        // 18 is layerLength / chunk: one request per chunk, at offset i * 6.
        for (std::int64_t i = 0; i < 18; ++i) {
            SetLayerRequest request(3, i * chunk, chunk, chunks[static_cast<std::size_t>(i)]);
            benchmark::DoNotOptimize(request.packet().data().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 18);
}
BENCHMARK(encodeLayerPackets);

static void parseLayerPackets(benchmark::State& state)
{
    const std::vector<HidRawPacket> responses = layerResponses(layerBindings());
    for (auto _ : state) {
        for (std::int64_t i = 0; i < 18; ++i) {
            GetLayerRequest request(3, i * chunk, chunk);
            // The parse result and the parsed raws go through DoNotOptimize so that the parse
            // cannot be dropped as unused.
            const bool ok = request.parse(responses[static_cast<std::size_t>(i)]);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(request.response().raws().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 18);
}
BENCHMARK(parseLayerPackets);

BENCHMARK_MAIN();
