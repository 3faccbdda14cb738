/*
 * Lays out the configured announcements from top to bottom, each as a centred title, a
 * left-aligned body and a separator. A running depth, measured down from the list's top, places
 * each part below the one before it.
 */
#include "Game/ScreenGameLayer/UI/popups/AnnoncementLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

constexpr float LIST_HEIGHT = 1250;
constexpr float TEXT_LEFT = 150;

/// Hangs a text from `depth` points below the list's top, and returns the depth of its lower edge.
int addParagraph(Node* list, JsonView text, float size, HAlign alignment, int depth)
{
    Label* label = addTextBox(list, text.asString(), size, COLOR_MAUVE, {800, 0}, alignment, VAlign::Center, {});
    // The label's height is known only once its text is set. A label 80 high at depth 0 gives
    // depth 80 and a y of 1170.
    depth += static_cast<int>(label->getHeight());
    label->setPosition(TEXT_LEFT, LIST_HEIGHT - depth);
    return depth;
}

} // namespace

bool AnnoncementLayer::init()
{
    if (!UIPopup::init())
        return false;
    const JsonView entries = gameConfig("announcement");
    Sprite* frame = addPicture(this, "gonggao_dikuang.png", winCenter());
    MyScrollView* list =
        addList(frame, {30, 150, GameLayer::winSize.width, LIST_HEIGHT}, 0, entries.size(), getTouchPriority());

    int depth = 0;
    for (JsonView entry : entries) {
        depth = addParagraph(list, entry[0], 60, HAlign::Center, depth) + 20;
        depth = addParagraph(list, entry[1], 45, HAlign::Left, depth);
        addSprite(list, SEPARATOR_FRAME, {TEXT_LEFT, LIST_HEIGHT - (depth + 30)});
        depth += 50;
    }
    // Entries differ in height, so the list gets their average as cell size, in whole points: two
    // entries with a depth of 901 give 450. An empty table must skip this division.
    if (!entries.empty())
        list->cellSize = static_cast<float>(depth / entries.size());

    addCloseButton(frame, topRightOf(frame) - Vec2{70, 100});
    return true;
}

} // namespace pipwall
