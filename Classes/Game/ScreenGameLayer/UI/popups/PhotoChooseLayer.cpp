/*
 * Lays the avatars out in a scrolling grid and marks the one in use. Taps change just the mark and
 * the pending choice; saving stores that choice and closes, while the close button leaves the
 * stored one as it was.
 */
#include "Game/ScreenGameLayer/UI/popups/PhotoChooseLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

constexpr int COLUMNS = 4;
constexpr Size CELL{219, 200};
constexpr Rect GRID_AREA{150, 275, 1100, 970};

} // namespace

bool PhotoChooseLayer::init()
{
    if (!UIPopup::init())
        return false;
    Sprite* frame = addPicture(this, "touxiangxuanze_dikuang.png", winCenter());
    makeGrid(frame);
    addButton(frame, "touxiangxuanze_baocunanniu.png", {this, &PhotoChooseLayer::savePhoto},
              bottomOf(frame) + Vec2{0, 150});
    addCloseButton(frame, topRightOf(frame) - Vec2{70, 120});
    return true;
}

void PhotoChooseLayer::makeGrid(Node* frame)
{
    const JsonView photos = GameStatic::shared()->photoCfg;
    MyScrollView* grid = addList(frame, GRID_AREA, CELL.height, rowsFor(photos.size(), COLUMNS), getTouchPriority());
    int index = 0;
    for (JsonView photo : photos) {
        // Counts rows down from the top: index 5 is column 1 of row 1, so x is 219 and y is 970 -
        // 2 * 200 = 570.
        const Vec2 corner{index % COLUMNS * CELL.width, GRID_AREA.size.height - (index / COLUMNS + 1) * CELL.height};
        ZrButton* button = addButton(grid, photo["picName"].asString(), getTouchPriority() - 1,
                                     {this, &PhotoChooseLayer::photoChoosed}, corner);
        button->setTag(photo["id"].asInt());
        // Passes the touch on to the grid, so a drag starting on a picture can scroll.
        button->setIsSwallowTouch(false);
        button->setConditionalTouchRect(visibleRectOf(grid));
        // Needs the tag set above. If no picture matches, the choice stays 0.
        if (button->getTag() == GameStatic::shared()->getUserCurPhoto())
            photoChoosed(button);
        ++index;
    }
}

void PhotoChooseLayer::photoChoosed(Node* sender)
{
    if (sender->getTag() == chosenPhoto)
        return;
    // The mark is a child of the chosen button, so the old one must go before another button gets
    // its own.
    if (checkMark)
        checkMark->removeFromParent();
    checkMark = addSprite(sender, "touxiangxuanze_gouxuantubiao.png", {sender->getWidth() - 40, 60});
    chosenPhoto = sender->getTag();
}

void PhotoChooseLayer::savePhoto()
{
    GameStatic::shared()->setUserCurPhoto(chosenPhoto);
    onClose();
}

} // namespace pipwall
