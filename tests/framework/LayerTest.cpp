/*
 * Checks two jobs of the layers: sharing sprite sheets by counting uses, and clipping what their
 * children draw. The sheet tests create and destroy layers and then ask the shared caches what is
 * still loaded. The clipping test visits a small tree with a renderer that draws nothing and only
 * records which scissor was set at each shape.
 */
#include "support/WidgetStage.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "framework/net/ZrResource.h"
#include "framework/widgets/ZrClippingNode.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

class Layers : public WidgetStage {
protected:
    static RefPtr<ZrLayer> userOfTheSheet()
    {
        const auto layer = makeRef<ZrLayer>();
        layer->use(SHEET);
        return layer;
    }
    static bool sheetIsLoaded() { return SpriteFrameCache::shared().hasSheet(SHEET); }
};

TEST_F(Layers, ASheetAndItsTextureGoWithTheirLastUser)
{
    auto first = userOfTheSheet();
    auto second = userOfTheSheet();
    // A second use by the same layer must not leave a count behind when that layer dies; otherwise
    // the sheet would outlive the second layer.
    first->use(SHEET);
    first.reset();
    EXPECT_TRUE(sheetIsLoaded());
    second.reset();
    EXPECT_FALSE(sheetIsLoaded());
    EXPECT_FALSE(TextureCache::shared().contains("widgets.png"));

    // The layer is a temporary and dies at the end of this statement, yet the sheet stays.
    userOfTheSheet()->useForever(SHEET);
    EXPECT_TRUE(sheetIsLoaded());
}

TEST_F(Layers, AUseFromBeforeTheCountsWereClearedIsNotGivenBack)
{
    auto oldScreen = userOfTheSheet();
    // The count falls to zero here and the new screen raises it to one. If the old screen still
    // gave its use back, the sheet would vanish under the new one.
    ZrResource::shared()->clearResources();
    auto newScreen = userOfTheSheet();
    oldScreen.reset();
    EXPECT_TRUE(sheetIsLoaded());
    newScreen.reset();
    EXPECT_FALSE(sheetIsLoaded());
}

/// Notes the scissor that each shape is drawn under.
struct ScissorRecorder : Renderer {
    ScissorRecorder() : Renderer(true) {}
    void beginFrame(Size, const Rect&, Size) override {}
    void endFrame() override {}
    void drawRect(const Material&, const Transform&, const Rect&, const Rect&, Color4) override
    {
        drawnUnder.push_back(scissor);
    }
    // Kept until the next call, so each shape is noted with the scissor in force at that moment;
    // no value means unclipped.
    void setScissor(const std::optional<Rect>& world) override { scissor = world; }

    std::optional<Rect> scissor;
    std::vector<std::optional<Rect>> drawnUnder;
};

TEST_F(Layers, ClippingFollowsAncestorsMovesButOnlyItsOwnScale)
{
    Node* parent = show(Node::create());
    ZrClippingNode* clipper = ZrClippingNode::createWithSize({100, 40});
    clipper->setAnchorPoint({0, 0});
    clipper->setScale(2);
    clipper->addChild(LayerColor::create({}));
    parent->addChild(clipper);
    // A sibling drawn after the clipper, to show that the scissor is lifted again.
    parent->addChild(LayerColor::create({}));
    parent->setPosition(10, 20);
    parent->setScale(0.5f);

    ScissorRecorder recorder;
    parent->visit(recorder, {});
    // The corner follows the parent to (10, 20). The size is 100 by 40 times the clipper's own
    // scale of 2; with the parent's 0.5 it would have been 100 by 40 again.
    EXPECT_THAT(recorder.drawnUnder, testing::ElementsAre(Rect(10, 20, 200, 80), std::nullopt));
}

} // namespace
} // namespace pipwall
