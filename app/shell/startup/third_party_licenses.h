#pragma once

namespace korvane {

// Registers the licences of the third-party components the application links (Qt, hidapi,
// nlohmann-json, spdlog and fmt) with the licence registry; their texts are read only when the
// licence page first asks.
void registerThirdPartyLicenses();

} // namespace korvane
