/*
 * Gives layers their touch registration, their hit test and their counted use of sprite sheets.
 * Each `use` notes the sheet with the current epoch, and the destructor gives back the uses that
 * still belong to it.
 */
#include "framework/widgets/ZrLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "framework/net/ZrResource.h"

namespace pipwall {

ZrLayer* ZrLayer::create()
{
    return createObject<ZrLayer>();
}

ZrLayer::~ZrLayer()
{
    for (const auto& [sheet, epoch] : _usedSheets) {
        // A use from an earlier epoch is not given back, so it cannot lower a count made since.
        if (epoch == ZrResource::shared()->getUseEpoch())
            ZrResource::shared()->unuseResource(sheet);
    }
    // This follows the loop so that textures the sheets have just let go can be dropped too.
    TextureCache::shared().removeUnused();
}

void ZrLayer::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().add(this, _touchPriority, _swallowsTouch);
}

bool ZrLayer::meetsTouchCondition(const Touch& touch) const
{
    return _conditionalTouchRect == Rect() || _conditionalTouchRect.contains(touch.location);
}

// The conversion has undone the scale already, so it counts twice; the screens' touch areas are sized with that.
bool ZrLayer::isTouchInside(const Touch& touch) const
{
    // A layer 200 wide at scale 0.5 accepts 100 of its own units, which cover 50 in its parent.
    const Rect area(0, 0, getWidth() * getScaleX(), getHeight() * getScaleY());
    return meetsTouchCondition(touch) && area.contains(convertToNodeSpace(touch.location));
}

void ZrLayer::claimTouch(const Touch&)
{
    TouchDispatcher::shared().claim(this);
}

void ZrLayer::unclaimTouch(const Touch&)
{
    TouchDispatcher::shared().unclaim(this);
}

void ZrLayer::use(const std::string& sheet)
{
    _usedSheets.push_back({sheet, ZrResource::shared()->getUseEpoch()});
    ZrResource::shared()->useResource(sheet);
}

void ZrLayer::useForever(const std::string& sheet)
{
    // The sheet is not noted in `_usedSheets`, so the destructor never gives this use back.
    ZrResource::shared()->useResource(sheet);
}

void ZrLayer::useAnimation(const std::string&, int, int, float, const std::string&, bool, bool) {}

void ZrLayer::setDebugDraw()
{
    constexpr Color4 SHADE = withOpacity(COLOR_BLACK, 178);
    DrawNode* shade = DrawNode::create();
    shade->drawRect({Vec2(), getContentSize()}, SHADE, 0.1f, SHADE);
    addChild(shade, 10);
}

} // namespace pipwall
