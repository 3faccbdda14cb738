#pragma once

#include "Game/ScreenGameLayer/UI/MainLayer/MainLayerParts.h"
#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/MyScrollView.h"
#include "Game/data/JsonView.h"
#include "framework/widgets/ZrButton.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace pipwall {

class SpineModel;
struct LevelUpOffer;
enum class Tip;

/// The home screen: five pages in a pager, between the top bar and the tabs. It is built anew at every arrival.
///
/// A page changes nothing by itself. It checks what it can, sends a request, and redraws from the model when the
/// reply's message comes. A reply may come after the wait overlay has given up, when anything may be selected.
class GameMainLayer : public ZrLayer, public MyScrollViewDelegate, public MyAlertViewDelegate {
public:
    enum EnterMode : int { ENTER_AFTER_LOGIN = 1, ENTER_AFTER_BATTLE = 2, ENTER_AFTER_SPECIAL_BATTLE = 3 };
    static constexpr std::array<const char*, 4> SHEETS{"TP/Item.plist", "TP/MainUiLayer.plist", "TP/photo.plist",
                                                       "TP/equipment.plist"};

    static GameMainLayer* create(int enterMode);
    bool init(int mode);
    void onEnter() override;

    void AlertViewButtDown(MyAlertView* alert) override;
    void scrollViewDidScroll(MyScrollView* view) override;
    void scrollViewDidScrollBegin(MyScrollView* view) override;

private:
    using ZrLayer::init;

    static constexpr int TEN_SHOT_BOXES = 10;
    static constexpr char EXCHANGE_ALERT[] = "diamonToGold";
    static constexpr char EQUIP_ALERT[] = "equipSure";

    // GameMainLayer.cpp: what the pages share
    void makeBackground();
    void observeMessages();
    // A page's buttons are asked about a touch before its lists, and those before the pager and the tabs.
    int listPriority() const { return getTouchPriority() - 1; }
    int controlPriority() const { return getTouchPriority() - 2; }
    ZrButton* addControl(Node* parent, const std::string& frame, ZrButton::TapCallback onTap, Vec2 position, int z = 0);
    template <MemberFunction M>
    ZrButton* addControl(Node* parent, const std::string& frame, M method, Vec2 position, int z = 0)
    {
        return addControl(parent, frame, ZrButton::TapCallback(this, method), position, z);
    }
    void showRedPoint(int key, bool visible);
    /// When the gold falls short, this also offers a way to get more.
    bool checkGoldEnough(int cost);
    void showLastRewards();
    void showOfflineReward();
    void offlineRewardLayerClose();
    void showAct();
    void showAnnounce();
    void settingsBtnDown() {}
    void removeAfterAniOver(Node* node) { node->removeFromParent(); }

    // GameMainLayerPager.cpp
    void makeTabs();
    void makePager();
    int pagerIndexOf(int tab) const;
    void slideToPage(int tab);
    void jumpToPage(int tab);
    void updateButScale();
    void bottomBtnClicked(Node* sender);
    void setUpPosAfterAniOver(SpineModel* model);

    // GameMainLayerTopBar.cpp
    void makeTopBar();
    void addGold();
    void updateMoneyNode();
    void coinChanged() { updateMoneyNode(); }
    void diamondAdd(int amount);
    void goldAdd(int amount);
    void updateTotalPower(int delta);

    // GameMainLayerTutorial.cpp
    void showTutObj();
    void checkTutState();

    // GameMainLayerWelfare.cpp
    Node* makeFuli();
    void updateFuliContent();
    // These three say whether they offer something for free.
    bool makeNormalBox();
    bool makeBetterBox();
    bool makeTenShot();
    ZrButton* addKeyButton(int keysNeeded, ZrButton::TapCallback onTap);
    void makeExchangeOffers();
    void countDonwBoxSupply();
    void countDonwBetterBoxFree();

    // GameMainLayerWelfareRequests.cpp
    void boxBtnDown(Node* sender);
    void boxFreeBtnDown(Node* sender);
    void betterBoxTenShot();
    void toFullBoxBtnDown();
    void diamondToGoldBtnDown(Node* sender);
    void sendDiamondToGold();
    void boxTipsBtnDown();
    void showAdsOK(const std::string& position);
    void boxRewardOK(int boxKind);
    void makeBoxReward(int boxKind);
    void boxKeyGot() { updateFuliContent(); }

    // GameMainLayerTalents.cpp
    Node* makeMofa();
    void makeTalentHeading(Node* panel);
    void makeTalentColumn(Node* panel, int masterId, float x);
    void talentSlotSelected(Node* sender);
    void tutTalentSlotSelected(Node* sender);
    void selectTalentElement(int element, Vec2 framePosition);
    void updateTalentContent(int element);
    void updateTalentPointsLeft();
    void checkTalentRedPoint();
    void updateTotalLevel();
    void mofaTipsBtnDown();

    // GameMainLayerShotPreview.cpp
    void makeShotPreview(Node* panel, int masterId, float x);
    void holdThenAttack(SpineModel* model);
    void playAttack(SpineModel* model);
    void aniOver(SpineModel* model, const std::string& animation);
    void keyFrameTrigger(SpineModel* model, const std::string& event);
    void playBoom(SpineModel* projectile);
    void removeTarget(Node* node) { node->removeFromParent(); }

    // GameMainLayerWorld.cpp
    Node* makeShiJie();
    void makePlayerCard(Node* page);
    void makePhotoBtn(Node* page, Vec2 position);
    void makeEntries(Node* page);
    void showModeOpenedNote();
    void photoChanged();
    void generateNameOk();
    void photoBtnDown();
    void actBtnDown();
    void annBtnDown();

    // GameMainLayerStamina.cpp
    void makePsBar(Node* page);
    void showPs();
    void countDonwPsSupply();
    void addPs();
    void fullPsOk();
    /// When the stamina falls short of a battle, this also offers the refill.
    bool checkPsEnough();

    // GameMainLayerSideMenu.cpp
    void makeSideMenu(Node* page);
    void makeMenuPanel(Node* page);
    void menuUpBtnDown();
    void menuDownBtnDown();
    void menuDownBtnDownOver();
    void checkMenuRedPoint();
    void sevenDayLoginBtnDown();
    void achievementBtnDown();
    void mailBtnDown();
    void extraBtnDown();

    // GameMainLayerLimitBox.cpp
    void makeLimitBox(Node* page, float x, float top);
    void startLimitBoxCountdown();
    void showLimitBoxMarkers(bool visible);
    void makeLimitBoxClaimable();
    void countDonwLimitBox();
    void timeLimitBoxDown();
    void limitBoxRewardOk();

    // GameMainLayerMap.cpp
    void makeMapView(Node* page);
    void makeMapContent();
    void makeSmallMap();
    Node* makeMapNode(JsonView row);
    void mapTipsBtnDown(Node* sender);
    void smallMapIconBtnDown(Node* sender);
    void scrollToLevel(int index);
    void updateMapStatusAfterScorll(int index);
    void updateMapSmallIcon(int index);
    void showSmallMap();
    void hideSmallMap();
    void makeModeButtons(Node* page);
    void changeMode(Node* sender);
    void updateChangeModeBtnsStatus();

    // GameMainLayerBattle.cpp
    void beginBattle();
    void doBeginBattle();
    void swapBtnDown(Node* sender);
    void battleSwapOK();

    // GameMainLayerMages.cpp. One body serves both sheets: an id is a master's on one and a dice type on the other.
    Node* makeMofaShiAndShaiZi();
    void fashiShaiziSheetDown(ZrButton* tab);
    void tutShaiziSheetDown();
    void openSheet(ZrButton* tab);
    bool isMasterSheetShown() const { return mages.curSheetBtn == mages.masterSheetBtn; }
    void makeMofashi();
    void makeShaiZi();
    void beginSheet(const std::string& backgroundFile);
    void addToSheet(int id, int place, const std::string& iconFrame);
    LevelUpOffer offerOnSheet(int id) const;
    void makeLvUpContent(int id);
    void lvupSelected(Node* icon);
    void tutLvupSelected(Node* button);
    void selectOnSheet(int id);
    void itemChanged();
    void checkFashiAndShaiziRedPoint();

    // GameMainLayerLevelUp.cpp
    bool checkLevelUp(const LevelUpOffer& offer, Tip atMaxLevel, Tip shortOfItems);
    void lvUpMaster(Node* button);
    void lvUpDice(Node* button);
    void masterLevelUpOk(int masterId);
    void diceLevelUpOk(int diceType);
    void showLevelUp(int kind, int id);
    void showLevelUpDetail(int kind, int id);

    // GameMainLayerDetails.cpp
    void makeMasterLvUpDetail(int masterId);
    void makeDiceLvUpDetail(int diceType);
    void changeSkin();

    // GameMainLayerEquipment.cpp
    Node* makeEquipment();
    void makeEquipMasterIcons(Node* panel);
    void equipMasterSelected(Node* icon);
    void tutEquipMasterSelected(Node* button);
    void updateMasterEquipment(int masterId);
    void updateSlotBtns();
    ZrButton* makeSlotBtn(int slot, int equipId);
    void equipSlotBtnDown(Node* button);
    /// Notes what the selected slot holds, and lets only that piece be taken off.
    void showWornPiece();
    static std::string getEquipDesInfo(int element, int equipIndex);
    static bool equipSlotShowRedP(int masterId, int slot);
    bool checkEquipSlotRedP(int masterId);
    void checkEquipRedPoint();
    void equipInfosBtnDown();
    /// With its name on it. A null piece stands for an empty slot.
    ZrButton* makePieceButton(int slot, JsonView piece, ZrButton::TapCallback onTap);

    // GameMainLayerEquipList.cpp
    void makeEquipList(Node* panel);
    void showEquipWithSlot(int slot, bool resetOffset);
    ZrButton* addListedPiece(JsonView piece, int index);
    void pointTutorialAtPiece(ZrButton* button);
    void equipInShowBtnDown(Node* button);

    // GameMainLayerEquipRequests.cpp
    void equipToOnButtonDown();
    void sendEquipOn();
    void equipOffBtnDown();
    void autoCombineEquipBtnDown();
    void autoPackBtnDown();
    void equipOneOk();
    void equipOffOneOk();
    void equipAutoCombineOk();
    void equipAutoPackOk();
    void newEquipGot();
    void redrawEquipment(bool resetOffset);

    int enterMode = 0;
    int mapMode = 0;
    int curPage = TAB_WORLD;
    RefPtr<Node> bgSprite;
    RefPtr<MyScrollView> pageView;
    std::vector<RefPtr<Node>> pages; ///< those in the pager, in its order
    std::vector<RefPtr<ZrButton>> bottomBtns;
    std::map<int, RefPtr<Node>> redPoints; ///< by RedPoint

    RefPtr<Node> topBar;
    RefPtr<BitmapLabel> goldLabel;
    RefPtr<BitmapLabel> diamondLabel;
    RefPtr<BitmapLabel> powerLabel;

    WelfarePageParts welfare;
    TalentPageParts talents;
    WorldPageParts world;
    MagePageParts mages;
    EquipmentPageParts equipment;
};

} // namespace pipwall
