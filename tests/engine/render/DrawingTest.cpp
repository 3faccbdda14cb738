/*
 * Checks what reaches the draw list: how quads are batched, how long textures live, and what
 * animations and particles show after a given number of steps. The fixture loads one sheet, so
 * frames taken from it share a texture. Nodes go into a running scene; step() moves time on, while
 * record() visits the scene without advancing it and returns the resulting list.
 */
#include "../Assets.h"
#include "../Steps.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

class Drawing : public testing::Test {
protected:
    Drawing()
    {
        assets.addSheet();
        SpriteFrameCache::shared().addSheet("sheet.plist");
    }

    // Returns the node under its own type, so that a call can be chained to it; the scene is what
    // keeps it alive.
    template <class T>
    T* add(T* node, Vec2 position = {50, 50})
    {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    // The result refers to the renderer's own list, which the next recording replaces, so copy
    // whatever must outlast it.
    const DrawList& record()
    {
        renderer.beginFrame({100, 100}, {0, 0, 100, 100}, {100, 100});
        scene->visit(renderer, {});
        return renderer.drawList();
    }

    Assets assets;
    Scene* scene = runNewScene();
    BatchingRenderer renderer;
};

TEST_F(Drawing, SpritesOfOneTextureShareABatchAndWhatIsUnseenDoesNotBreakIt)
{
    assets.add("other.png", Image({8, 8}, RED));
    add(Sprite::createWithFrameName("red"));
    // Its 8 points reach from x = 101 to 109, just outside the 100 wide view.
    add(Sprite::create("other.png"), {105, 50});
    add(Sprite::create("other.png"))->setOpacity(0);
    add(Sprite::create());
    // Its centre is outside, but a corner still reaches into the view, so it joins the first red
    // sprite in a batch of two.
    add(Sprite::createWithFrameName("green"), {-9, 109});
    // Same texture, but gray needs a batch of its own.
    add(Sprite::createWithFrameName("red"))->setIsGrayScale(true, false);
    add(Sprite::create("other.png"));

    std::vector<std::size_t> sizes;
    for (const Batch& batch : record().batches)
        sizes.push_back(batch.quadCount);
    EXPECT_THAT(sizes, testing::ElementsAre(2, 1, 1));
}

TEST_F(Drawing, ARecordedFrameOwnsItsTextures)
{
    const WeakRef<Texture> texture = add(Sprite::createWithFrameName("red"))->getFrame().texture;
    step();
    record();
    scene->removeAllChildren();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
    EXPECT_TRUE(texture);
    // The scene is empty now, so this recording replaces the list that held the last reference.
    record();
    EXPECT_FALSE(texture);
}

TEST_F(Drawing, AFrameAnimationLoopsAtItsDelay)
{
    const auto frame = [](const char* name) { return SpriteFrameCache::shared().frame(name); };
    Sprite* sprite = add(Sprite::createWithFrameName("all"));
    sprite->runAction(act::forever(act::animate({{frame("red"), frame("green")}, 0.05f})));
    step();
    std::string shown;
    // A delay of 0.05 s is 3 steps. The samples fall on steps 1, 4, 7 and 10, each one step past a
    // change at 3, 6 or 9.
    for (int i = 0; i < 4; ++i, step(3))
        shown += sprite->getImageName() + " ";
    EXPECT_EQ(shown, "red green red green ");
}

TEST_F(Drawing, ParticlesAreBornAtTheirRateStayBehindTheEmitterAndDieOut)
{
    assets.add("trail.plist", R"(<particles texture="page.png" count="30" duration="1" additive="true" follow="false">
        <life value="0.5"/><angle value="90"/><speed value="60"/><startSize value="2"/><endSize value="2"/></particles>)");
    ParticleSystem* trail = add(ParticleSystem::create("trail.plist"), {10, 10});
    step(15);
    // The rate is count / life = 30 / 0.5 = 60 a second, or one particle a step.
    EXPECT_NEAR(trail->getParticleCount(), 15, 1);

    trail->setPosition(10, 90);
    const Vertex oldest = record().quads.at(0)[0];
    // At 60 points a second the oldest has moved about 14 points to the right in 14 steps. The
    // first corner lies half its size of 2, so 1 point, to the left and below.
    EXPECT_NEAR(oldest.position.x, 10 + 14 - 1, 1.1);
    EXPECT_NEAR(oldest.position.y, 10 - 1, 0.01);
    // Alpha 0 with full colour makes a premultiplied quad purely additive.
    EXPECT_EQ(oldest.color, (Pixel{255, 255, 255, 0}));

    step(40);
    // At step 55 births and deaths balance at 60 * 0.5 = 30, give or take the particle just dying.
    EXPECT_THAT(trail->getParticleCount(), testing::AnyOf(29, 30));
    step(40);
    // Births end at step 60 and the last particle lives 30 steps more, so by step 95 none is left.
    EXPECT_EQ(trail->getParticleCount(), 0);
}

} // namespace
} // namespace pipwall
