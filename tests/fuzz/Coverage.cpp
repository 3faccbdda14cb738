#include "Coverage.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace pipwall::fuzz::coverage {
namespace {

/// Far more than there are blocks, so that few share a slot.
constexpr std::uint32_t SLOTS = 1 << 22;
constexpr int MAX_MAGNITUDE = 7;

std::uint32_t entries[SLOTS];
std::uint8_t magnitudesSeen[SLOTS]; ///< a bit for each
std::uint32_t enteredSlots[SLOTS];
std::uint32_t enteredCount = 0;
int blocks = 0;

} // namespace

// Called at the start of every block. Addresses count from this function's own, so each process sees the same slots.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc()
{
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uint32_t slot = (caller - reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc)) / 4 % SLOTS;
    if (entries[slot]++ == 0)
        enteredSlots[enteredCount++] = slot;
}

void beginRun()
{
    while (enteredCount > 0)
        entries[enteredSlots[--enteredCount]] = 0;
}

bool endRun()
{
    bool isNew = false;
    for (std::uint32_t i = 0; i < enteredCount; ++i) {
        const std::uint32_t slot = enteredSlots[i];
        const int magnitude = 1 << std::min<int>(std::bit_width(entries[slot]) / 2, MAX_MAGNITUDE);
        blocks += magnitudesSeen[slot] == 0;
        isNew |= (magnitudesSeen[slot] & magnitude) == 0;
        magnitudesSeen[slot] |= magnitude;
    }
    return isNew;
}

int blockCount()
{
    return blocks;
}

} // namespace pipwall::fuzz::coverage
