/*
 * Holds one shared skeleton for each name, so the scale of the first load counts for later callers
 * too, until the name is removed.
 */
#include "engine/skeleton/SkeletonCache.h"

#include "engine/core/Immortal.h"
#include "engine/skeleton/SkeletonData.h"

namespace pipwall {

SkeletonCache& SkeletonCache::shared()
{
    return immortal<SkeletonCache>();
}

void SkeletonCache::load(const std::string& name, float scale)
{
    if (!contains(name))
        _skeletons[name] = SkeletonData::load(name, scale);
}

std::shared_ptr<const SkeletonData> SkeletonCache::get(const std::string& name)
{
    load(name);
    return _skeletons[name];
}

} // namespace pipwall
