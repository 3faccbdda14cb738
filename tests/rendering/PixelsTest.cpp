// Small scenes drawn by the GL device and judged by their pixels.
#include "../engine/Assets.h"
#include "../engine/Steps.h"
#include "engine/core/Log.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "tools/drive/SceneDriver.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace pipwall {

// Lets GoogleTest print a pixel in its messages, for which it has to be in the pixel's own
// namespace. The unary plus turns each byte into an int, which is printed as a number and not as a
// character.
void PrintTo(Pixel pixel, std::ostream* stream)
{
    *stream << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

constexpr int SIDE = 200;

// Adds up the differences of the three colours and ignores alpha. Against 127, 0, 128 the colour
// 126, 1, 130 differs by 1 + 1 + 2 = 4 and passes.
MATCHER_P(IsAbout, expected, "")
{
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 6;
}

// Clips its children to a fixed rectangle in design units. The scissor is lifted after the visit,
// or it would also cut what is drawn later.
struct Clipper : Node {
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        renderer.setScissor(Rect(40, 120, 100, 60));
        Node::visit(renderer, parentToWorld);
        renderer.setScissor(std::nullopt);
    }
};

class Pixels : public testing::Test {
protected:
    Pixels()
    {
        assets.addSheet();
        // The shaders are copied into the test's own folder, so that a test can overwrite one
        // without touching the sources.
        std::filesystem::copy(SHADER_SOURCES, assets.folder + "Shaders");
        SpriteFrameCache::shared().addSheet("sheet.plist");
        Director::shared().setDesignResolution({SIDE, SIDE}, ResolutionPolicy::ShowAll);
        scene = runNewScene();
    }

    template <class T>
    T* add(T* node, Vec2 position, Node* parent = nullptr, int z = 0)
    {
        // The node is returned so that a setter can follow in the same expression. Without a
        // parent it goes into the scene.
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node, z);
        return node;
    }
    Sprite* add(const char* frame, Vec2 position, Node* parent = nullptr, int z = 0)
    {
        return add(Sprite::createWithFrameName(frame), position, parent, z);
    }

    void draw()
    {
        // Changes to the scene reach `screen` only through this frame, so `at` and `count` show
        // the state of the last call.
        driver.step();
        screen = driver.screenshot();
    }

    /// At a design point.
    Pixel at(int x, int y) const
    {
        // The image begins with its top row while design y grows upwards, hence the flip. With a
        // screen of 200 by 200, the point 20, 40 is read from column 20, row 159.
        return screen.at(x * screen.width() / SIDE, screen.height() - 1 - y * screen.height() / SIDE);
    }

    // Takes one sample per design unit and leaves out the upper bounds, so an area of 10 by 20
    // gives at most 200 whatever the screen's scale.
    int count(Pixel color, const Rect& area) const
    {
        int found = 0;
        for (int y = area.minY(); y < area.maxY(); ++y) {
            for (int x = area.minX(); x < area.maxX(); ++x)
                found += at(x, y) == color;
        }
        return found;
    }

    // Declared before the driver and so destroyed after it: the files outlast whatever the driver
    // still holds.
    Assets assets;
    SceneDriver driver{{SIDE, SIDE}, /*draw*/ true};
    Scene* scene = nullptr;
    Image screen;
};

TEST_F(Pixels, PicturesAreUprightAndFlipAndTurnClockwise)
{
    add("all", {30, 30});
    add("all", {100, 30})->setFlipX(true);
    add("all", {170, 30})->setRotation(90);
    draw();
    // The picture is 40 by 40 around its position, red at the upper left and white at the lower
    // right. Flipped, the upper left shows green from the right side; turned clockwise, it shows
    // blue from below.
    EXPECT_EQ(at(20, 40), RED);
    EXPECT_EQ(at(40, 20), WHITE);
    EXPECT_EQ(at(90, 40), GREEN);
    EXPECT_EQ(at(160, 40), BLUE);
    EXPECT_EQ(count(BLACK, {0, 0, 60, 60}), 60 * 60 - 40 * 40);
}

TEST_F(Pixels, OrderOpacityAndTint)
{
    Sprite* parent = add("red", {50, 50});
    // Child positions count from the parent's lower left corner, here 40, 40. This one is centred
    // on 60, 50 behind the parent, the next on 40, 50 in front, so the three checks at height 55
    // give green, red, green.
    add("green", {20, 10}, parent, -1);
    add("green", {0, 10}, parent);
    add(LayerColor::create({0, 0, 255, 128}, {SIDE, 48}), {0, 0});
    add("all", {150, 150})->setColor({255, 128, 0});
    add("red", {50, 150})->setOpacity(51);
    draw();
    EXPECT_EQ(at(45, 55), GREEN);
    EXPECT_EQ(at(55, 55), RED);
    EXPECT_EQ(at(65, 55), GREEN);
    // The layer reaches up to 48 and is half opaque: red keeps 255 - 128 = 127 and blue adds 128.
    EXPECT_THAT(at(55, 45), IsAbout(Pixel{127, 0, 128}));
    EXPECT_THAT(at(160, 140), IsAbout(Pixel{255, 128, 0}));
    // An opacity of 51 is a fifth of 255, so a fifth of the red is left over black.
    EXPECT_THAT(at(50, 150), IsAbout(Pixel{51, 0, 0}));
}

TEST_F(Pixels, ACroppedSpriteKeepsItsSizeAndDrawsInItsCentre)
{
    Sprite* bar = add("all", {100, 100});
    bar->setTextureWidth(10);
    draw();
    EXPECT_EQ(bar->getContentSize(), Size(40, 40));
    // The leftmost 10 columns of the picture are drawn around the centre, from 95 to 105. Their
    // upper half is red, 10 by 20 = 200; columns from the picture's middle would give only half of
    // that.
    EXPECT_EQ(count(RED, {95, 100, 10, 20}), 200);
    EXPECT_EQ(count(RED, {0, 0, SIDE, SIDE}), 200);

    bar->setTextureWidth(-10);
    draw();
    EXPECT_EQ(count(BLACK, {0, 0, SIDE, SIDE}), SIDE * SIDE);
}

TEST_F(Pixels, TheScissorFollowsTheScreensScaleAndEndsWithItsNode)
{
    // Halves the frame's width, so that design units and pixels differ. The counts below stay in
    // design units, as `at` scales its points.
    Director::shared().setFrameSize({SIDE / 2, SIDE});
    add(LayerColor::create({255, 255, 255, 255}), {0, 0}, add(makeAutoreleased<Clipper>(), {0, 0}));
    // Lies outside the scissor's rectangle and is added after the clipper, so it shows up only if
    // the scissor has been lifted.
    add(DrawNode::create(), {0, 0})->drawRect({10, 10, 20, 20}, {255, 0, 0, 255}, 2, {0, 0, 255, 255});
    draw();
    EXPECT_EQ(count(WHITE, {40, 120, 100, 60}), 6000);
    // The same 6000 over the whole screen as inside the rectangle: no white has escaped.
    EXPECT_EQ(count(WHITE, {0, 0, SIDE, SIDE}), 6000);
    EXPECT_EQ(count(RED, {0, 0, SIDE, SIDE}), 20 * 20);
    // The border of 2 lies outside the 20 by 20 rectangle, which makes 24 by 24 in all and leaves
    // 176 blue.
    EXPECT_EQ(count(BLUE, {0, 0, SIDE, SIDE}), 24 * 24 - 20 * 20);
}

TEST_F(Pixels, GreyReachesOnlyTheChildrenPresentAndCanBeUndone)
{
    Sprite* parent = add("red", {20, 20});
    add("green", {50, 10}, parent);
    parent->setIsGrayScale(true, true);
    // Added after the call, so it has to keep its colour, unlike its sibling.
    add("green", {90, 10}, parent);
    draw();
    // Grey weighs the colours differently: full red gives about 0.3 of 255 and full green about
    // 0.59.
    EXPECT_THAT(at(20, 20), IsAbout(Pixel{76, 76, 76}));
    EXPECT_THAT(at(60, 20), IsAbout(Pixel{150, 150, 150}));
    EXPECT_EQ(at(100, 20), GREEN);

    parent->setIsGrayScale(false, true);
    draw();
    EXPECT_EQ(at(60, 20), GREEN);
}

TEST_F(Pixels, ABrokenShaderIsReportedAndTheStandardOneStandsIn)
{
    // Overwrites the copied shader before the first grey sprite needs it.
    assets.add("Shaders/GrayScale.fsh", "nonsense");
    add("red", {20, 20})->setIsGrayScale(true, false);
    draw();
    EXPECT_EQ(at(20, 20), RED);
    EXPECT_THAT(missingAssets(), testing::ElementsAre("shader kGrayScaleProgram"));
}

TEST_F(Pixels, EveryMissingPictureShowsThePlaceholder)
{
    // Two different files, so that the placeholder is shown to work for more than the first one
    // missing.
    for (const auto& [file, y] : {std::pair{"first.png", 10}, {"second.png", 190}}) {
        add(Sprite::create(file), {100, y});
        for (int frame = 0; frame < 10; ++frame) // past whatever is loaded ahead
            draw();
        EXPECT_NE(at(105, y + 5), BLACK) << file;
    }
}

TEST_F(Pixels, ChineseTextIsAlignedInItsBoxAndOutlinedInBlack)
{
    add(LayerColor::create({255, 255, 255, 255}), {0, 0});
    Label* label = add(Label::create("一", FONT, 100, {SIDE, SIDE}, HAlign::Right, VAlign::Bottom), {100, 100});
    label->setColor({255, 0, 0});
    label->setOutline(4);
    draw();

    // The character is one horizontal stroke, halfway up its line.
    const Rect stroke{100, 40, 100, 40};
    EXPECT_GT(count(RED, stroke), 400);
    EXPECT_GT(count(BLACK, stroke), 400);
    // All that is not white lies within the stroke's rectangle, which fixes the alignment to the
    // right and the bottom: 40000 - 4000 = 36000 white samples outside it.
    EXPECT_EQ(count(WHITE, {0, 0, SIDE, SIDE}) - count(WHITE, stroke), SIDE * SIDE - 100 * 40);
}

TEST_F(Pixels, BitmapGlyphsHangFromTheTopOfTheLineAndNineSlicesKeepTheirCorners)
{
    assets.add("art.fnt", R"(<font texture="page.png" lineHeight="40">
        <glyph code="49" x="20" y="20" width="20" height="20" left="2" top="15" advance="30"/></font>)");
    // Two advances of 30 and the line height of 40 make a label from 0, 0 to 60, 40. The glyphs
    // hang 15 below its top, so they fill heights 5 to 25, beginning at 2 and 32, with 400 samples
    // each.
    add(BitmapLabel::create("11", "art.fnt"), {30, 20})->setColor({0, 0, 255});
    Image border({30, 30}, GREEN);
    std::fill_n(border.data(), 30 * 5, RED);
    assets.add("border.png", border);
    assets.add("border.plist",
               R"(<sheet><page texture="border.png"><frame name="b" width="30" height="30"/></page></sheet>)");
    SpriteFrameCache::shared().addSheet("border.plist");
    // The picture grows from 30 by 30 to 200 by 100, but its red top edge must stay 5 high. Plain
    // scaling would make it over 16.
    add(NineSlice::createWithFrameName("b"), {100, 150})->setContentSize({SIDE, 100});
    draw();
    EXPECT_EQ(count(BLUE, {2, 5, 20, 20}) + count(BLUE, {32, 5, 20, 20}), 800);
    EXPECT_EQ(count(RED, {0, 195, SIDE, 5}), SIDE * 5);
    EXPECT_EQ(count(GREEN, {0, 100, SIDE, 95}), SIDE * 95);
}

TEST_F(Pixels, ARenderTextureIsReadBackSavedAndShown)
{
    // Sends the saved picture into the test's folder, where it is read back below.
    Files::shared().setWritablePath(assets.folder);
    Sprite* sprite = Sprite::createWithFrameName("all");
    sprite->setPosition(20, 20);
    RenderTexture* target = add(RenderTexture::create(60, 40), {30, 20});
    target->render(sprite);
    EXPECT_EQ(target->getImage().at(10, 10), RED);
    // The sprite covers only the left 40 of the target's 60 columns, so this point has to be left
    // empty.
    EXPECT_EQ(target->getImage().at(50, 10), Pixel());

    ASSERT_TRUE(target->saveToFile("share.jpg"));
    const std::string jpeg = *readFile(assets.folder + "share.jpg");
    // Every JPEG begins with these two bytes. As the format is lossy, the colour is then compared
    // only roughly.
    EXPECT_TRUE(jpeg.starts_with("\xff\xd8"));
    EXPECT_THAT(Image::decode(jpeg)->at(8, 8), IsAbout(RED));

    draw();
    // The target covers 0, 0 to 60, 40 on the screen, so this is the image's point 10 from the
    // left and 10 from the top: it is shown upright.
    EXPECT_EQ(at(10, 30), RED);
}

TEST_F(Pixels, TexturesAndShadersComeBackInANewContext)
{
    add("all", {50, 50})->setIsGrayScale(true, false);
    add(Label::create("骰", FONT, 60), {130, 130});
    draw();
    const Image before = screen;

    // An empty context, in which the device's old names mean nothing.
    const std::unique_ptr<void, void (*)(void*)> context(SDL_GL_CreateContext(SDL_GL_GetCurrentWindow()),
                                                         SDL_GL_DeleteContext);
    ASSERT_TRUE(context);
    // Creating a context also makes it the current one, so from here on the device has to build
    // its textures and shaders again.
    GraphicsDevice::current().recoverFromLostContext();
    draw();
    // Compares every pixel exactly, which covers the grey shader, the sheet and the text's texture
    // at once.
    EXPECT_TRUE(std::equal(before.data(), before.data() + SIDE * SIDE, screen.data()));
}

} // namespace
} // namespace pipwall
