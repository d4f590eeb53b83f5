// The libFuzzer target: every input is a sequence of calculator actions (see fuzz_actions.h), run twice on a
// fresh calculator with the invariants of engine_invariants.h checked after each action. A breach aborts,
// so libFuzzer keeps the input; crashes and sanitizer reports abort by themselves.
#include "fuzz/engine_invariants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string breach = velmora::fuzz::checkInput({reinterpret_cast<const char*>(data), size});
    if (!breach.empty()) {
        std::fprintf(stderr, "engine invariant broken %s\n", breach.c_str());
        std::abort();
    }
    return 0;
}
