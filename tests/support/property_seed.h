// The seed of every seeded property test. A run tries the same inputs as the last one unless
// VELMORA_PROPERTY_SEED names another seed, so a failure repeats, and a longer hunt sets the variable to a
// new number on each run. A test starts its generator from propertySeed() and puts propertySeedNote(seed) in
// its failure messages (a SCOPED_TRACE), which say how to repeat the run.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace velmora::test {

inline constexpr std::uint64_t defaultPropertySeed = 20261213;

// The seed from VELMORA_PROPERTY_SEED, a decimal number, or the default when the variable is not set.
inline std::uint64_t propertySeed()
{
    const char* text = std::getenv("VELMORA_PROPERTY_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : defaultPropertySeed;
}

inline std::string propertySeedNote(std::uint64_t seed)
{
    return "seed " + std::to_string(seed) + " (VELMORA_PROPERTY_SEED=" + std::to_string(seed) + " repeats it)";
}

}  // namespace velmora::test
