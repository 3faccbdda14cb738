/*
 * Bakes small sources and loads the results with the engine's own classes, so that writer and
 * reader are tested against each other. A test writes its art, calls bakeForEngine and then
 * examines frames, skeleton bounds or label sizes. That call also points the engine's shared file
 * and texture objects at the new assets, so it must come before anything is loaded.
 */
#include "Workshop.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/BitmapLabel.h"

namespace pipwall::bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The engine reads what the bake writes.
class RoundTripTest : public Workshop {
protected:
    // The key's four words hold the same bytes, in the same order, as the textureKey that Workshop
    // writes into the settings. With another key the textures could not be read.
    void bakeForEngine()
    {
        run();
        Files::shared().setPackagePath(folders.assets);
        TextureCache::shared().setTextureKey({0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f});
    }

    // Runs after each test, so a lookup that the engine reports as missing fails the test even
    // where nothing else checks it.
    void TearDown() override { EXPECT_THAT(missingAssets(), IsEmpty()); }
};

// Takes texture coordinates from 0 to 1 and cuts the scaled position down to a whole pixel.
std::vector<int> colorAt(const pipwall::Image& page, float u, float v)
{
    const Pixel pixel = page.at(u * page.width(), v * page.height());
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

TEST_F(RoundTripTest, FramesKeepTheirSizesAndColoursUpToTheirCorners)
{
    writeArt("art/files/tiles.xml", R"(
        <picture for="in: common BatchNodes; i: 1..9" name="{in}{i}.png" sheet="{in}" size="{i*37} {200 - i*13}"
                 density="{i % 2 ? .5 : 1}"><rect width="{w}" height="{h}" fill="#{i}{i}00ff"/></picture>)");
    bakeForEngine();

    for (const std::string name : {"common", "BatchNodes"}) {
        const Sheet sheet = loadSheet("TP/" + name + ".plist");
        ASSERT_EQ(sheet.size(), 9u);
        for (int i = 1; i <= 9; ++i) {
            const SpriteFrame& frame = sheet.at(name + std::to_string(i) + ".png");
            // Tile 1 is 37 by 187. It is drawn at half density, like all odd ones, but its frame
            // must still report the full size.
            EXPECT_EQ(frame.size(), Size(i * 37, 200 - i * 13));
            const pipwall::Image page = frame.texture->pixels();
            const auto [origin, size] = frame.uv();
            // Tile 3, for instance, is filled with #3300ff, so its red is 3 * 0x11 = 51. Both
            // opposite corners are read because a neighbour or a transparent edge would show there
            // first.
            EXPECT_THAT(colorAt(page, origin.x, origin.y), ElementsAre(i * 0x11, 0, 255, 255));
            EXPECT_THAT(colorAt(page, origin.x + size.width, origin.y + size.height),
                        ElementsAre(i * 0x11, 0, 255, 255));
        }
    }
}

TEST_F(RoundTripTest, AnEmptySheetNameMakesAFileEvenInASheetsFolder)
{
    writeArt("art/sheets/common/pair.xml", R"(
        <picture name="frame.png" size="8 8"><rect width="8" height="8"/></picture>
        <picture name="file.png" sheet="" size="8 8"><rect width="8" height="8"/></picture>)");
    bakeForEngine();

    // The folder's name would put both pictures on the sheet common, but just frame.png is
    // expected there.
    EXPECT_EQ(loadSheet("TP/common.plist").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folders.assets / "file.png"));
}

TEST_F(RoundTripTest, ASkeletonMovesAsItsSourceSays)
{
    // The arm lies behind the body that carries it. In the engine y runs upwards, and everything is twice as large.
    writeArt("skeletons/doll.xml", R"(
        <skeleton name="doll" scale="2">
          <part name="arm" on="body" pivot="10 -40"><rect x="10" y="-45" width="50" height="10"/></part>
          <part name="body" pivot="0 -20"><rect x="-10" y="-50" width="20" height="50"/></part>
          <part name="spark" at="0 -200" alpha="0"><circle r="10"/></part>
          <anim name="wave" time="2">arm turn 0, .5: -90; body move during=0..0.5 0 0, 5 -10</anim>
          <anim name="shine" time="1">spark alpha 0, 1; spark move shift=.25 ease=linear 0 0, 0 -100</anim>
        </skeleton>)");
    bakeForEngine();

    const RefPtr<SkeletonNode> doll = SkeletonNode::createFromFiles("doll");
    const auto expectBounds = [&](float left, float bottom, float right, float top) {
        constexpr float MARGIN = 3; // the transparent pixel around each part
        const auto [origin, size] = doll->getLocalBounds();
        EXPECT_NEAR(origin.x, left, MARGIN);
        EXPECT_NEAR(origin.y, bottom, MARGIN);
        EXPECT_NEAR(origin.x + size.width, right, MARGIN);
        EXPECT_NEAR(origin.y + size.height, top, MARGIN);
    };
    // At rest the body spans x -10 to 10 and y -50 to 0, and the arm reaches x 60. Doubled and
    // turned upwards this gives -20 to 120 and 0 to 100. The spark has alpha 0 and does not count.
    expectBounds(-20, 0, 120, 100);
    doll->setAnimation(0, "wave", false);
    // One second is half of the animation. The arm points straight up from its pivot and, carried
    // along by the body's move of 5 -10, spans x 10 to 20 and y -100 to -50. The body's left edge
    // is at -5 and its foot at -10, which doubles to the bounds below.
    doll->update(1);
    expectBounds(-10, 20, 40, 200);
    doll->setAnimation(0, "shine", true);
    // An eighth less the shift of a quarter wraps round to 0.875, so the spark has moved 87.5 up.
    // Its top is 200 + 87.5 + 10 = 297.5, doubled 595. Body and arm must be back at rest.
    doll->update(0.125f);
    expectBounds(-20, 0, 120, 595);
}

TEST_F(RoundTripTest, TheBitmapFontHasTheCharactersOfItsTexts)
{
    write("words.txt", "第波");
    writeArt("art/font.xml", R"(
        <font name="f.fnt" size="40" lineHeight="50" spacing="2" texts="words.txt"><text y="40" font-size="40">@</text></font>)");
    bakeForEngine();

    // Two characters of 40 with a spacing of 2 each make 2 * 42 = 84, and the height is the line
    // height.
    EXPECT_EQ(BitmapLabel::create("第波", "f.fnt")->getContentSize(), Size(84, 50));
    BitmapLabel::create("<1 & 2@>", "f.fnt");
}

} // namespace
} // namespace pipwall::bake
