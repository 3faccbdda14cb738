/*
 * Lists the special battles as banners in a scrolling popup. The banners handle their own buttons;
 * this popup listens for the begin message and closes on it.
 */
#include "Game/ScreenGameLayer/UI/popups/SpecialBattleEntranceLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/SpecialBattleEntranceItem.h"

namespace pipwall {
namespace {

// Battle ids run from 1 to this count. Three rows of 620 take 1860, more than the visible 1500, so
// the list scrolls.
constexpr int BATTLE_COUNT = 3;
constexpr float LIST_HEIGHT = 1500;
constexpr float ROW_HEIGHT = 620;

} // namespace

bool SpecialBattleEntranceLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/SpecialBattle.plist");
    Sprite* frame = addPicture(this, "shilian_di.png", winCenter());
    addCloseButton(this, winCenter() + centerOf(frame) - Vec2{100, 50});

    MyScrollView* list =
        addList(frame, {0, 100, frame->getWidth(), LIST_HEIGHT}, ROW_HEIGHT, BATTLE_COUNT, getTouchPriority());
    // Banners hang down from their position, so these are top edges: 1500, 880 and 260.
    for (int id = 1; id <= BATTLE_COUNT; ++id)
        place(list, SpecialBattleEntranceItem::create(id), {30, LIST_HEIGHT - (id - 1) * ROW_HEIGHT});
    return true;
}

void SpecialBattleEntranceLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_SPECIAL_BATTLE_BEGIN_OK, &UIPopup::onClose);
}

} // namespace pipwall
