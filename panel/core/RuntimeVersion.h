#pragma once
// The runtime's own version: both panel programs show it, and an installed
// project whose version file names an older one is refused.
namespace RuntimeVersion {

constexpr const char* Text = "V109";
constexpr int Number = 109;

} // namespace RuntimeVersion
