/*
 * Looks up curves and looks for the other skeleton code, and renders the setup pose as one SVG
 * string. Both lookups return pointers into the containers they search, or null, so a result lasts
 * only as long as those stay unchanged. The pose needs parents already linked by index and ends
 * each chain at a negative parent.
 */
#include "bake/skeleton/Skeleton.h"

#include "bake/core/Text.h"

#include <algorithm>

namespace pipwall::bake {

const Curve* Skeleton::Animation::find(size_t part, Channel channel) const
{
    const auto found = curves.find({part, channel});
    return found == curves.end() ? nullptr : &found->second;
}

const Skeleton::Look* Skeleton::findLook(size_t part, const std::string& look) const
{
    const auto found = std::ranges::find(parts[part].looks, look, &Look::name);
    return found == parts[part].looks.end() ? nullptr : &*found;
}

std::string Skeleton::setupPoseSvg(const std::vector<std::string>& patterns) const
{
    std::string svg;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Look* look = findLook(i, parts[i].setupLook);
        if (!look || std::ranges::none_of(patterns, [&](auto& pattern) { return matches(pattern, parts[i].name); }))
            continue;
        std::string transform;
        // Each ancestor's transform goes in front of those below it, so the root ends up outermost
        // and the drawing is placed by its own bone first. Opacity takes no such walk: it is the
        // part's own alpha.
        for (int bone = static_cast<int>(i); bone >= 0; bone = parts[bone].parent) {
            const Part& part = parts[bone];
            transform = "translate(" + formatNumber(part.x) + " " + formatNumber(part.y) + ") rotate(" +
                        formatNumber(part.rotation) + ") scale(" + formatNumber(part.scaleX) + " " +
                        formatNumber(part.scaleY) + ") " + transform;
        }
        svg += "<g transform='" + transform + "' opacity='" + formatNumber(parts[i].alpha) + "'>" +
               drawings[look->drawing].svg + "</g>";
    }
    return svg;
}

} // namespace pipwall::bake
