/*
 * Leaves anything but a non-empty array alone, which also keeps `size() - 1` from wrapping below
 * zero.
 */
#include "framework/core/ZrJsonValue.h"

#include <json/value.h>

#include <algorithm>

namespace pipwall {

void ZrRemoveJsonItemByIndex(Json::Value& array, unsigned index)
{
    if (!array.isArray() || array.empty())
        return;
    Json::Value removed;
    array.removeIndex(std::min(index, array.size() - 1), &removed);
}

} // namespace pipwall
