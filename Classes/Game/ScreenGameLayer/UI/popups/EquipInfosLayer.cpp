/*
 * Shows the equipment of one slot at a time, one card for each quality. Choosing a tab moves the
 * highlight and rebuilds the list from the slot number in the tab's tag. Slots, qualities and
 * elements all count from 1, while the tables behind them count from 0, hence the repeated
 * subtraction of one.
 */
#include "Game/ScreenGameLayer/UI/popups/EquipInfosLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "engine/core/Log.h"

namespace pipwall {
namespace {

struct TabPictures {
    const char* normal;
    const char* selected;
};

constexpr TabPictures SLOT_TABS[EQUIP_SLOT_COUNT] = {
    {"zhuangbei_fazhangyeqianan.png", "zhuangbei_fazhangyeqianliang.png"},
    {"zhuangbei_fapaoyeqianan.png", "zhuangbei_fapaoyeqianliang.png"},
    {"zhuangbei_xueziyeqianan.png", "zhuangbei_xueziyeqianliang.png"},
    {"zhuangbei_shipinyeqianan.png", "zhuangbei_shipinyeqianliang.png"},
};

constexpr float CARD_GAP = 50;

} // namespace

std::string EquipInfosLayer::getEquipDesInfo(int element, int equipId)
{
    const JsonView row = GameStatic::shared()->equipmentCfg[equipId];
    const std::string text = row["effectDes"][element - 1].asString();
    const JsonView values = row["effectValue"][element - 1];
    // Accessory texts take two values, those of the other slots just one.
    if (row["type"].asInt() == SLOT_ACCESSORY)
        return ZrStringFromFormat(text, values[0].asInt(), values[1].asInt());
    return ZrStringFromFormat(text, values[0].asInt());
}

bool EquipInfosLayer::init()
{
    if (!UIPopup::init())
        return false;
    Sprite* frame = addPicture(this, "zhuangbei_tujiandikaung.png", winCenter());
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        const auto [normal, selected] = SLOT_TABS[slot - 1];
        ZrButton* tab = ZrButton::buttonWithStatus(normal, selected, "", "", getTouchPriority(),
                                                   {this, &EquipInfosLayer::equipTypeBtnDown});
        // Tabs stand 210 apart: slot 1 at x 200, slot 2 at 410, slot 4 at 830.
        place(frame, tagged(slot, tab), {200 + 210 * (slot - 1), 1245});
    }
    // The cell size of 1 is a placeholder that makeContent replaces once the cards have been
    // measured.
    listView = addList(frame, {50, 150, frame->getWidth(), 1000}, 1, BEST_QUALITY, getTouchPriority());
    // Opens the first tab by the same path as a tap. The list must exist by then, because this
    // fills it.
    equipTypeBtnDown(frame->getChildByTag<ZrButton>(SLOT_STAFF));
    addCloseButton(frame, topRightOf(frame) - Vec2{70, 100});
    return true;
}

void EquipInfosLayer::equipTypeBtnDown(ZrButton* sender)
{
    if (sender == curTab) {
        logLine("EquipInfosLayer same equip slot");
        return;
    }
    // No tab is selected on the first call.
    if (curTab)
        curTab->setStatus(false);
    curTab = sender;
    curTab->setStatus(true);
    makeContent(sender->getTag());
}

void EquipInfosLayer::makeContent(int slot)
{
    clearList(listView);
    float depth = 0;
    for (int quality = BEST_QUALITY; quality >= 1; --quality) {
        Node* card = makeCard(slot, quality);
        // The card's own height is added before it is placed, so depth marks the space used down
        // to and including this card and its gap.
        depth += card->getHeight() + CARD_GAP;
        place(listView, card, {50, listView->getHeight() - depth});
    }
    // The average makes cell size times cell count equal the full depth: with five cards and a
    // depth of 2750, it would be 550.
    listView->cellSize = depth / BEST_QUALITY;
}

Node* EquipInfosLayer::makeCard(int slot, int quality)
{
    // The table is indexed by slot, then quality, and gives the config id that names and effects
    // are looked up by.
    const int equipId = GameStatic::shared()->equipIndexReflex[slot - 1][quality - 1].asInt();

    Sprite* card = Sprite::create("zhuangbei_miaoshudikuang.png");
    addEquipName(addSprite(card, equipIconName(slot, quality), {130, card->getHeight() / 2}), equipId);
    for (int element : ELEMENTS) {
        // One line for each element, 95 apart: element 1 at y 490, element 2 at 395.
        addTextBox(card, getEquipDesInfo(element, equipId), 30, COLOR_WHITE, {400, 0}, HAlign::Center, VAlign::Top,
                   {580, 490 - 95 * (element - 1)});
    }
    return card;
}

} // namespace pipwall
