/*
 * Keeps loaded sheets in the order they were added and looks frame names up from the newest back.
 * A sheet has to be added before its names can be found. The frame method returns a copy, which
 * holds its texture even after the sheet is removed.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace pipwall {

SpriteFrameCache& SpriteFrameCache::shared()
{
    return immortal<SpriteFrameCache>();
}

void SpriteFrameCache::addSheet(const std::string& file)
{
    if (!hasSheet(file))
        _sheets.push_back({file, loadSheet(file)});
}

void SpriteFrameCache::removeSheet(const std::string& file)
{
    // Pointers that find gave into this sheet end here.
    std::erase_if(_sheets, [&](const LoadedSheet& sheet) { return sheet.file == file; });
}

bool SpriteFrameCache::hasSheet(const std::string& file) const
{
    return std::ranges::find(_sheets, file, &LoadedSheet::file) != _sheets.end();
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    for (auto sheet = _sheets.rbegin(); sheet != _sheets.rend(); ++sheet) {
        if (const auto entry = sheet->frames.find(name); entry != sheet->frames.end())
            return &entry->second;
    }
    return nullptr;
}

SpriteFrame SpriteFrameCache::frame(const std::string& name) const
{
    if (const SpriteFrame* found = find(name))
        return *found;
    reportMissing("frame", name);
    return SpriteFrame::placeholder(name);
}

} // namespace pipwall
