#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <vector>

// What the home screen keeps of each of its pages.
namespace pipwall {

class BitmapLabel;
class Countdown;
class Label;
class MyScrollView;
class Node;
class ZrButton;

/// Also the tags of the pages and of the tab buttons.
enum MainTab : int { TAB_WELFARE = 0, TAB_TALENTS = 1, TAB_WORLD = 2, TAB_MAGES = 3, TAB_EQUIPMENT = 4 };

/// The red points that outlive a page's redrawing.
namespace RedPoint {
enum : int {
    WelfareTab = 1,
    TalentTab = 2,
    WorldTab = 3,
    MageTab = 4,
    EquipmentTab = 5,
    MasterSheet = 6,
    DiceSheet = 7,
    SideMenu = 19,
    SevenDays = 20,
    Achievements = 21,
    SpecialBattle = 24,
    Mail = 25,
    TalentIcons = 25,    ///< plus the element
    EquipmentIcons = 31, ///< plus the element
};
}

struct WelfarePageParts {
    RefPtr<Node> fuliPanel;
    RefPtr<Countdown> boxSupplyLabel;
    RefPtr<Countdown> betterBoxFreeLabel;
    int diamondToGoldIndex = 0; ///< the offer that the open question is about
};

struct TalentPageParts {
    RefPtr<Node> talentSelectFrame;
    RefPtr<Node> talentListNode;
    RefPtr<BitmapLabel> totalLevelLabel;
    RefPtr<BitmapLabel> talentPointsLabel;
    int talentElement = 0;
};

struct WorldPageParts {
    RefPtr<ZrButton> photoBtn;
    RefPtr<Label> nameLabel;
    RefPtr<Node> psBar;
    RefPtr<BitmapLabel> psLabel;
    RefPtr<Countdown> psCountdownLabel; ///< null while stamina is full
    RefPtr<ZrButton> battleBtn;

    RefPtr<MyScrollView> mapView;
    RefPtr<Node> smallMapNode;
    std::vector<RefPtr<ZrButton>> smallMapIcons;
    RefPtr<ZrButton> normalModeBtn;
    RefPtr<ZrButton> hardModeBtn;
    RefPtr<ZrButton> nightmareModeBtn;
    int selectedMapId = 0;

    RefPtr<ZrButton> menuOpenBtn;
    RefPtr<Node> menuPanel;
    RefPtr<ZrButton> limitBoxBtn;
    RefPtr<Countdown> limitBoxCountdownLabel; ///< null exactly while the box may be claimed
};

struct MagePageParts {
    RefPtr<Node> mageSheetNode;
    RefPtr<ZrButton> masterSheetBtn;
    RefPtr<ZrButton> diceSheetBtn;
    RefPtr<ZrButton> curSheetBtn;

    // Of the sheet that is shown; the other one does not exist.
    RefPtr<Node> background;
    RefPtr<Node> lvUpNode; ///< its columns are tagged with their ids
    RefPtr<Node> detailNode;
    RefPtr<Node> selectFrame;
    int lvUpId = 0;
};

struct EquipmentPageParts {
    RefPtr<Node> equipMasterFrame;
    RefPtr<Node> equipSlotNode; ///< its buttons are tagged with their slots
    RefPtr<MyScrollView> equipListView;
    Rect equipListRect; ///< on the screen
    RefPtr<ZrButton> equipOnBtn;
    int equipMasterId = 0;
    int equipSlot = 0;
    int equipSlotOnId = 0; ///< the piece that is worn there
    int equipPickedId = 0; ///< the piece that is picked in the list
};

} // namespace pipwall
