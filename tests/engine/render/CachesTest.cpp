/*
 * Checks how pictures, packed textures and sprite sheets are loaded, shared, replaced by a
 * placeholder and dropped again. Each test writes its files into a scratch folder and then goes
 * through the shared texture and frame caches. Failures do not stop a load but end up in
 * missingAssets(), which the tests compare in order. Weak and strong references are chosen with
 * care, since what still holds a texture decides whether it may be dropped.
 */
#include "../Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Caches : public testing::Test {
protected:
    Assets assets;
    TextureCache& textures = TextureCache::shared();
    SpriteFrameCache& frames = SpriteFrameCache::shared();
};

TEST_F(Caches, APictureIsAsLargeAsItIsListedOrElseAsItsPixels)
{
    assets.add("listed.png", Image({10, 20}, RED));
    assets.add("photo.jpg", Image({300, 17}, RED));
    // The entry for photo.jpg is no pair of numbers, so its size falls back to its 300 x 17
    // pixels.
    assets.add("textures.json", R"({"listed.png": [30, 60.5], "photo.jpg": "large"})");
    EXPECT_EQ(Sprite::create("listed.png")->getContentSize(), Size(30, 60.5));
    EXPECT_EQ(Sprite::create("photo.jpg")->getContentSize(), Size(300, 17));
    // A sprite without a picture has no size and is not reported as missing.
    EXPECT_EQ(Sprite::create()->getContentSize(), Size());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(Caches, ColoursArePremultipliedOnLoading)
{
    // With premultiplied alpha, full red at alpha 128 is stored as 255 * 128 / 255 = 128.
    const Pixel halfRed{128, 0, 0, 128};
    assets.add("glass.png", Image({2, 2}, halfRed)); // saved as straight 255, 0, 0, 128
    EXPECT_EQ(textures.load("glass.png")->pixels().at(1, 1), halfRed);
}

TEST_F(Caches, WhatIsMissingOrBrokenIsReportedOnceAndShownAsThePlaceholder)
{
    assets.add("garbage.png", "not a picture");
    // The s suffix keeps the zero bytes; a plain literal would end at the first one when turned
    // into a string.
    assets.add("huge.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x7f\0\0\0\x7f\0\0\0"s);
    assets.add("broken.plist", "<sheet><page");
    // absent.png is asked for twice, but the list below names it once.
    for (const char* file : {"absent.png", "garbage.png", "huge.png", "absent.png"})
        EXPECT_EQ(Sprite::create(file)->getFrame().texture, textures.placeholder()) << file;
    frames.addSheet("broken.plist");
    const Sprite* sprite = Sprite::createWithFrameName("die.png");
    EXPECT_EQ(sprite->getFrame().texture, textures.placeholder());
    // The name asked for is kept although the placeholder is shown.
    EXPECT_EQ(sprite->getImageName(), "die.png");

    assets.add("cut.png", Image({64, 64}, RED));
    // Keeps the first 40 bytes, so the file starts as a proper picture and then breaks off.
    assets.add("cut.png", readFile(assets.folder + "cut.png")->substr(0, 40));
    // Leaves open what is shown for a cut picture, as long as it has some width; that it is
    // reported is checked below.
    EXPECT_GT(textures.load("cut.png")->pixels().width(), 0);

    EXPECT_THAT(missingAssets(), ElementsAre("picture absent.png", "picture garbage.png", "picture huge.png",
                                             "sheet broken.plist", "frame die.png", "picture cut.png"));
}

TEST_F(Caches, APackedTextureNeedsItsKey)
{
    assets.add("a.pvr.ccz", "PWTX\2\0\0\0\1\0\0\0"
                            "\x78\x10\x23\x3b\x44\xa2\x99\x88\x88\x99\x55\xbb\xcc\x22\x6e\xf0\x78\x13\x5d"s);
    textures.setTextureKey({0x00112233, 0x44556677, 0x8899aabb, 0xccddeeff});
    const Image image = textures.load("a.pvr.ccz")->pixels();
    ASSERT_EQ(image.size(), (PixelSize{2, 1}));
    EXPECT_EQ(image.at(0, 0), RED);
    EXPECT_EQ(image.at(1, 0), (Pixel{0, 0, 128, 128}));

    // Without this the texture unpacked with the right key would be returned again and the new key
    // never tried.
    textures.removeAll();
    // Differs from the first key in its last bit only; the result must be the placeholder and not
    // scrambled pixels.
    textures.setTextureKey({0x00112233, 0x44556677, 0x8899aabb, 0xccddeefe});
    EXPECT_EQ(textures.load("a.pvr.ccz"), textures.placeholder());
    EXPECT_THAT(missingAssets(), ElementsAre("picture a.pvr.ccz"));
}

TEST_F(Caches, OnlyTexturesThatNothingUsesAreDroppedAndSpritesOutliveTheCaches)
{
    assets.addSheet();
    assets.add("shown.png", Image({4, 4}, RED));
    assets.add("idle.png", Image({4, 4}, RED));
    frames.addSheet("sheet.plist");
    const RefPtr<Sprite> shown = Sprite::create("shown.png");
    // A weak reference does not count as a use, while the sprite above holds its texture.
    const WeakRef<Texture> idle = textures.load("idle.png");

    textures.removeUnused();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(textures.contains("shown.png"));
    EXPECT_TRUE(textures.contains("page.png")) << "its sheet is loaded";

    frames.removeSheet("sheet.plist");
    textures.removeUnused();
    EXPECT_FALSE(textures.contains("page.png"));

    textures.removeAll();
    // removeAll() empties the cache even of textures in use, but the sprite's own reference keeps
    // its picture alive.
    EXPECT_EQ(shown->getFrame().texture->pixels().at(0, 0), RED);
}

TEST_F(Caches, RemovingASheetKeepsAnotherSheetsFrameOfTheSameName)
{
    assets.addSheet();
    assets.add("other.plist",
               R"(<sheet><page texture="page.png"><frame name="red" width="5" height="5"/></page></sheet>)");
    frames.addSheet("sheet.plist");
    frames.addSheet("other.plist");
    // Both sheets have a frame "red", and the one added last wins. Removing that sheet brings back
    // the 20 x 20 frame of the first.
    EXPECT_EQ(frames.frame("red").size(), Size(5, 5));
    frames.removeSheet("other.plist");
    EXPECT_EQ(frames.frame("red").size(), Size(20, 20));
}

} // namespace
} // namespace pipwall
