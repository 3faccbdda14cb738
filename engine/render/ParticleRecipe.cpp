#include "engine/render/ParticleRecipe.h"

#include "engine/files/XmlAsset.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

namespace {

constexpr int MAX_COUNT = 10000;

// A missing element or attribute reads as 0.
ParticleRecipe::Range rangeOf(pugi::xml_node element)
{
    return {element.attribute("value").as_float(), element.attribute("spread").as_float()};
}

// A missing channel counts as 1, so a colour left out is opaque white. Clamping comes before the
// cast, which could not hold more than 255; 0.5 becomes 128.
Color4 colorOf(pugi::xml_node element)
{
    const auto channel = [element](const char* name) {
        return static_cast<std::uint8_t>(std::lround(255 * std::clamp(element.attribute(name).as_float(1), 0.f, 1.f)));
    };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

ParticleRecipe placeholderRecipe()
{
    ParticleRecipe recipe;
    recipe.texture = TextureCache::shared().placeholder();
    recipe.count = 1;
    recipe.duration = -1;
    recipe.life.value = 0.1f;
    recipe.startSize.value = recipe.endSize.value = recipe.texture->size().width;
    return recipe;
}

} // namespace

ParticleRecipe ParticleRecipe::load(const std::string& file)
{
    const XmlAsset xml(file, "particles");
    const pugi::xml_node root = xml.root();
    if (!root)
        return placeholderRecipe();

    const pugi::xml_node gravity = root.child("gravity");
    // The initialisers must keep the order of the fields in the struct. A missing duration means
    // endless, and a missing count means no particles.
    return {
        .texture = TextureCache::shared().load(root.attribute("texture").value()),
        .count = std::clamp(root.attribute("count").as_int(), 0, MAX_COUNT),
        .duration = root.attribute("duration").as_float(-1),
        .additive = root.attribute("additive").as_bool(),
        .follow = root.attribute("follow").as_bool(),
        .life = rangeOf(root.child("life")),
        .x = rangeOf(root.child("x")),
        .y = rangeOf(root.child("y")),
        .angle = rangeOf(root.child("angle")),
        .speed = rangeOf(root.child("speed")),
        .startSize = rangeOf(root.child("startSize")),
        .endSize = rangeOf(root.child("endSize")),
        .gravity = {gravity.attribute("x").as_float(), gravity.attribute("y").as_float()},
        .startColor = colorOf(root.child("startColor")),
        .endColor = colorOf(root.child("endColor")),
    };
}

} // namespace pipwall
