/*
 * Plain settings of one emitter, which load() fills and ParticleSystem reads.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace pipwall {

/// What a particle file says (see docs/formats.md).
struct ParticleRecipe {
    // Picked evenly from value - spread to value + spread.
    struct Range {
        float value = 0;
        float spread = 0;
    };

    static ParticleRecipe load(const std::string& file);

    RefPtr<Texture> texture;
    // Most particles alive at once.
    int count = 0;
    // Seconds of emission; negative is endless.
    float duration = 0;
    bool additive = false;
    bool follow = true;
    Range life, x, y, angle, speed, startSize, endSize;
    Vec2 gravity;
    Color4 startColor, endColor;
};

} // namespace pipwall
