#pragma once

#include <map>
#include <memory>
#include <string>

namespace pipwall {

struct SkeletonData;

/// Loaded skeletons by base name. Nodes share the data and outlive its removal from here.
class SkeletonCache {
public:
    static SkeletonCache& shared();

    /// Loads "<name>.json" and "<name>.atlas" unless the name is cached already.
    void load(const std::string& name, float scale = 1);
    /// A skeleton that nobody has loaded is loaded now, at the price of a slow frame.
    std::shared_ptr<const SkeletonData> get(const std::string& name);
    bool contains(const std::string& name) const { return _skeletons.contains(name); }

    void remove(const std::string& name) { _skeletons.erase(name); }
    void clear() { _skeletons.clear(); }

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> _skeletons;
};

} // namespace pipwall
