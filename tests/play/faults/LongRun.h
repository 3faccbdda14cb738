#pragma once

#include <cstdlib>

namespace pipwall {

/// The fault tests are short unless $PIPWALL_LONG is set, as scripts/long-faults.sh does.
template <class T>
T shortOrLong(T usual, T inLongRun)
{
    return std::getenv("PIPWALL_LONG") ? inLongRun : usual;
}

} // namespace pipwall
