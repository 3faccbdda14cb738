#pragma once

#include "engine/scene/Node.h"

namespace pipwall {

struct ParticleRecipe;

/// An emitter, as a file describes it (see docs/formats.md). It runs from the moment it enters the scene.
class ParticleSystem : public Node {
public:
    /// A missing or broken file is reported, and one placeholder particle is shown.
    static ParticleSystem* create(const std::string& file);
    ParticleSystem();
    ~ParticleSystem() override;

    int getParticleCount() const { return static_cast<int>(_particles.size()); }

    void update(float seconds) override;
    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        Vec2 emitterAtBirth; ///< in the world
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
    };

    void emit();

    std::string _file;
    std::unique_ptr<ParticleRecipe> _recipe;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _birthsDue = 0;
};

} // namespace pipwall
