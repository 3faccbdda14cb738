// What the node tree and the batching renderer cost, against the least that GL needs for the same picture.
#include "Bench.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/Director.h"
#include "tools/drive/SceneDriver.h"

#include <random>
#include <stdexcept>

namespace pipwall::bench {
namespace {

// The bare loop numbers four vertices a sprite with 16-bit indices, so the count must not exceed
// 16384.
constexpr int SPRITE_COUNT = 5000;
constexpr int SIDE = 32;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 400;
constexpr PixelSize PIXELS{540, 960};
constexpr Size SCREEN{PIXELS.width, PIXELS.height};

/// Translucent, so that both sides blend.
Image picture()
{
    return Image({SIDE, SIDE}, {200, 100, 50, 200});
}

struct Mover {
    Vec2 corner;
    Vec2 velocity;

    // Turns back only once the corner has left the screen, then takes a step of the same length
    // the other way: at x = -1 with a velocity of -2, the velocity becomes 2 and x becomes 1. A
    // sprite may thus stick out for a frame by up to one step, but does not stay stuck at the
    // edge.
    Vec2 advance()
    {
        if (corner.x < 0 || corner.x > SCREEN.width - SIDE)
            velocity.x = -velocity.x;
        if (corner.y < 0 || corner.y > SCREEN.height - SIDE)
            velocity.y = -velocity.y;
        return corner += velocity;
    }
};

/// The same at every call.
std::vector<Mover> makeMovers()
{
    // A default-constructed generator has a fixed seed, so the two loops start from equal movers
    // and stay in step as long as each draws the same number of frames.
    std::minstd_rand generator;
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(generator); };
    std::vector<Mover> movers(SPRITE_COUNT);
    for (Mover& mover : movers)
        mover = {{between(0, SCREEN.width - SIDE), between(0, SCREEN.height - SIDE)}, {between(-2, 2), between(-2, 2)}};
    return movers;
}

// Draws the movers as sprites under one scene, which the constructor hands to the director. The
// sprite pointers own nothing and are good only while that scene lives.
class SpriteNodes {
public:
    SpriteNodes()
    {
        const Size size{SIDE, SIDE};
        const SpriteFrame frame{"", makeRef<Texture>(size, picture), {Vec2{}, size}};
        Scene* scene = Scene::create();
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            _sprites.push_back(Sprite::createWithFrame(frame));
            // With the anchor at zero, a position means the sprite's corner, as it does in Mover
            // and in the bare loop.
            _sprites.back()->setAnchorPoint({});
            scene->addChild(_sprites.back());
        }
        Director::shared().replaceScene(scene);
    }

    void drawFrame()
    {
        for (int i = 0; i < SPRITE_COUNT; ++i)
            _sprites[i]->setPosition(_movers[i].advance());
        Director::shared().step();
        // Waits until GL has finished drawing. Without it the time would cover little more than
        // queueing the commands.
        glFinish();
    }

private:
    std::vector<Mover> _movers = makeMovers();
    std::vector<Sprite*> _sprites;
};

/// Its GL objects go with the context.
class BareLoop {
public:
    BareLoop() : _program(linkProgram(ShaderCache::shared().standard())), _quads(SPRITE_COUNT)
    {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SIDE, SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture().data());
        // The minifying filter chosen next reads mipmaps; without these levels the texture would
        // be incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glUseProgram(_program);
        // Sets the uniform of the program in use, hence the glUseProgram before it. The factor
        // turns the screen's whole width or height into 2, the extent of GL's clip space.
        glUniform2f(glGetUniformLocation(_program, "u_scale"), 2 / SCREEN.width, 2 / SCREEN.height);

        for (int quad = 0; quad < SPRITE_COUNT; ++quad) {
            // The low bit of a corner's number is its x and the high bit its y, so corner 3 is at
            // the far end of both. The texture's y runs the other way: corner 0 gets 1. Colours
            // and texture coordinates are written only here; a frame changes just the positions.
            for (int corner = 0; corner < 4; ++corner)
                _quads[quad][corner] = {{}, {corner % 2, 1 - corner / 2}, {255, 255, 255, 255}};
            // Two triangles that share the edge from corner 1 to corner 2. Quad 1 gets 4, 5, 6, 6,
            // 5, 7, and the last quad ends at index 19999.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                _indices.push_back(quad * 4 + corner);
        }
    }

    /// Relies on the viewport, the blending and the enabled attributes that the engine's frame has left.
    void drawFrame()
    {
        for (int quad = 0; quad < SPRITE_COUNT; ++quad) {
            const Vec2 origin = _movers[quad].advance();
            for (int corner = 0; corner < 4; ++corner)
                _quads[quad][corner].position = origin + Vec2(corner % 2 * SIDE, corner / 2 * SIDE);
        }
        const Vertex& first = _quads[0][0];
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // These pointers lead straight into _quads, which works only while no vertex buffer is
        // bound. They are set in every frame because the engine draws in between.
        glVertexAttribPointer(Shader::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(Shader::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(Shader::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        glDrawElements(GL_TRIANGLES, _indices.size(), GL_UNSIGNED_SHORT, _indices.data());
        glFinish();
    }

private:
    GLuint _program;
    GLuint _texture = 0;
    std::vector<Mover> _movers = makeMovers();
    std::vector<Quad> _quads;
    std::vector<GLushort> _indices;
};

// Reads what has just been drawn, so it must run before the other loop clears the picture. The
// buffer fits only if a Pixel is four bytes, as GL_RGBA with unsigned bytes writes.
std::vector<Pixel> readScreen()
{
    std::vector<Pixel> pixels(PIXELS.width * PIXELS.height);
    glReadPixels(0, 0, PIXELS.width, PIXELS.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void measure()
{
    // Comes first, since the GL calls of both loops need its context.
    const SceneDriver driver(PIXELS, /*draw*/ true);
    Director::shared().setDesignResolution(SCREEN, ResolutionPolicy::ShowAll);
    SpriteNodes nodes;
    BareLoop bare;

    // Both loops draw once in each warm-up frame, and their pictures must be equal to the last
    // pixel, or the ratio would compare different work.
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        nodes.drawFrame();
        const std::vector<Pixel> drawnByNodes = readScreen();
        bare.drawFrame();
        if (readScreen() != drawnByNodes)
            throw std::runtime_error("the two loops draw different pictures");
    }

    std::vector<double> nodeTimes, bareTimes;
    // The loops take turns, so that a slow spell of the machine weighs on both, and so that each
    // bare frame finds the GL state of an engine frame before it.
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        nodeTimes.push_back(millisecondsOf([&] { nodes.drawFrame(); }));
        bareTimes.push_back(millisecondsOf([&] { bare.drawFrame(); }));
    }
    report("sprites_frame_ms", median(nodeTimes));
    report("bare_gl_frame_ms", median(bareTimes));
    report("sprites_vs_bare_gl", median(nodeTimes) / median(bareTimes));
}

const Group SPRITES("sprites", measure);

} // namespace
} // namespace pipwall::bench
