#pragma once

#include "framework/core/ZrInputStream.h"

#include <algorithm>
#include <climits>
#include <vector>

// What the model's reply handlers share.

namespace pipwall {

/// A sum of numbers that the server or a table chose, stopped at the limits of an int.
inline int saturated(std::int64_t sum)
{
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

/// Passes over an integer that the client has no use for, such as the one in front of each record.
inline void skipInt(ZrInputStream& body)
{
    body.readInt();
}

/// Reads a count and then calls `readOne` that often. A count that the body cannot keep ends where the body does and
/// leaves it overrun. Returns the number of calls.
template <typename ReadOne>
int readList(ZrInputStream& body, ReadOne readOne)
{
    const int count = body.readInt();
    int done = 0;
    for (; done < count && body.getRemain() > 0; ++done)
        readOne();
    if (done < count)
        skipInt(body);
    return done;
}

inline std::vector<int> readIntList(ZrInputStream& body)
{
    std::vector<int> numbers;
    readList(body, [&] { numbers.push_back(body.readInt()); });
    return numbers;
}

} // namespace pipwall
