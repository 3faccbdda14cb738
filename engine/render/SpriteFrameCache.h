#pragma once

#include "engine/render/SpriteFrame.h"

namespace pipwall {

/// The frames of the sheets that are loaded. Where two sheets hold a name, the later one's frame is found.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Does nothing if the sheet is loaded already.
    void addSheet(const std::string& file);
    void removeSheet(const std::string& file);
    void removeAll() { _sheets.clear(); }
    bool hasSheet(const std::string& file) const;

    /// Null if no loaded sheet holds the frame. Valid until its sheet is removed.
    const SpriteFrame* find(const std::string& name) const;
    /// A frame that is not found is reported, and the placeholder stands in for it.
    SpriteFrame frame(const std::string& name) const;

private:
    struct LoadedSheet {
        std::string file;
        Sheet frames;
    };

    std::vector<LoadedSheet> _sheets;
};

} // namespace pipwall
