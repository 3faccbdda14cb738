/*
 * Simulates and draws one emitter. Each update ages the particles, drops those whose life is over
 * and then emits new ones at a steady rate while the duration lasts. A particle keeps only its
 * starting values and age, and drawing works out its place, size and colour from them, so update()
 * moves nothing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/ParticleRecipe.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pipwall {

namespace {

/// Not the game's generator: sparks must not change what a seed replays.
float pick(ParticleRecipe::Range range)
{
    static std::minstd_rand generator;
    return range.value + range.spread * std::uniform_real_distribution<float>(-1, 1)(generator);
}

Color4 blendColors(Color4 from, Color4 to, float t)
{
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(blend(a, b, t) + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file)
{
    auto* system = createObject<ParticleSystem>();
    system->_file = file;
    system->_recipe = std::make_unique<ParticleRecipe>(ParticleRecipe::load(file));
    system->scheduleUpdate();
    return system;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : _particles)
        particle.age += seconds;
    // Must come before the room is counted. Written as a negation, it also drops an age that is
    // not a number.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.life); });

    _elapsed += seconds;
    const bool emitting = _recipe->duration < 0 || _elapsed <= _recipe->duration;
    if (!emitting || _recipe->life.value <= 0)
        return;
    const float room = _recipe->count - getParticleCount();
    // Fractions of a birth carry over: a count of 50 and a life of 2 seconds give 25 a second, so
    // steps of 1/60 add about 0.42 and the third brings the first particle. The room keeps a long
    // step from exceeding the count.
    _birthsDue = std::min(_birthsDue + seconds * _recipe->count / _recipe->life.value, room);
    for (; _birthsDue >= 1; --_birthsDue)
        emit();
}

void ParticleSystem::emit()
{
    // Angle 0 points up and 90 to the right, hence sine for x and cosine for y.
    const float angle = pick(_recipe->angle) * std::numbers::pi_v<float> / 180;
    // The spread can push life to 0 or below; the tiny minimum keeps draw() from dividing by zero.
    _particles.push_back({
        .start = {pick(_recipe->x), pick(_recipe->y)},
        .velocity = Vec2(std::sin(angle), std::cos(angle)) * pick(_recipe->speed),
        .emitterAtBirth = _recipe->follow ? Vec2() : convertToWorldSpace({}),
        .life = std::max(pick(_recipe->life), std::numeric_limits<float>::min()),
        .startSize = std::max(pick(_recipe->startSize), 0.f),
        .endSize = std::max(pick(_recipe->endSize), 0.f),
    });
}

void ParticleSystem::describe(NodeDescription& description) const
{
    description.image = _file;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    const Material material{_recipe->texture, getIsGrayScale(),
                            _recipe->additive ? BlendMode::Additive : BlendMode::Normal};
    Transform emitter = toWorld;
    for (const Particle& particle : _particles) {
        // Particles that do not follow keep the emitter's place at their birth, but still turn and
        // scale with the node as it is now.
        if (!_recipe->follow) {
            emitter.tx = particle.emitterAtBirth.x;
            emitter.ty = particle.emitterAtBirth.y;
        }
        const float t = particle.age / particle.life;
        const float side = blend(particle.startSize, particle.endSize, t);
        // Start + velocity * age + gravity * age² / 2: a speed of 60 against a gravity of -100 has
        // risen 10 after 1 second.
        const Vec2 center = particle.start + (particle.velocity + _recipe->gravity * particle.age / 2) * particle.age;
        renderer.drawRect(material, emitter, {center.x - side / 2, center.y - side / 2, side, side}, WHOLE_TEXTURE,
                          blendColors(_recipe->startColor, _recipe->endColor, t));
    }
}

} // namespace pipwall
