#pragma once

#include "Game/data/JsonView.h"

#include <string>

namespace pipwall {

/// The requests of the game protocol. Each sends at once and, unless it says otherwise, covers the screen with the wait
/// overlay until its reply has reached `ReturnCommandData`. Arguments are not checked. Engine thread only.
///
/// Numbers in a JSON argument must be of the signed kind: a `size_t` or a float is written as nothing.
class ServerProtocol {
public:
    enum NormalBoxOpening { NORMAL_BOX_FOR_GOLD = 0, NORMAL_BOX_FOR_AD = 1 };
    enum BetterBoxOpening { BETTER_BOX_PAID = 0, BETTER_BOX_FREE = 1 };
    enum UnlockCondition { UNLOCK_BY_MAP_PROGRESS = 1 };

    // Account
    static void sendUserCheck();
    static void user_login(const std::string& platformUserId);
    static void user_create(const std::string& platformUserId);
    static void generateName(const std::string& name);
    static void setTutStep(int step); ///< no overlay

    // Mages, dice and talents
    static void master_levelUp(int masterId, int itemId);
    static void dice_levelUp(int element, int itemId);
    static void add_talentPoint(int element, int talentId);
    static void minus_talentPoint(int element, int talentId);
    static void gem_changePos(int first, int second, int third, int fourth, int fifth);
    static void gem_levelUp(int gemId);

    // Equipment
    static void equip_oneOn(int slot, int masterId, int wornEquipId, int equipId, int tutStep);
    static void equip_oneOff(int slot, int masterId, int equipId);
    static void equip_autoComibe(int slot, int tutStep, JsonView consumedEquipIds, JsonView producedEquipIndexes);
    /// Both lists hold [slot, equipment id] pairs.
    static void equip_autoPack(int masterId, JsonView putOn, JsonView takeOff);

    // Battles
    static void battle_begin();
    static void battle_revive();
    static void battle_end(int mapMode, int mapProgress, int bestWave, JsonView rewards);
    static void battle_swap(JsonView rewards);
    static void specialBattle_begin(int battleId);
    static void specialBattle_refresh(int battleId);
    static void specialBattle_end(int battleId, JsonView rewards);
    static void user_fullPs();

    // Boxes and rewards
    static void normalBox_reward(int opening);
    static void full_normalBox();
    static void betterBox_reward(int opening, int keyItemId);
    static void betterBox_tenShot(int keyItemId);
    static void user_limitBoxReward();
    static void diamond_toGold(int offerIndex);
    static void user_supplyGold();
    static void user_sevenDaysSign(int day, int multiplier);
    /// `extraTimes` is the multiplier less one: the rewards have been granted once already.
    static void user_timesReward(int extraTimes, JsonView rewards);
    static void use_cdKey(const std::string& code);
    static void check_offlineReward(); ///< no overlay
    static void show_adsOver();        ///< no overlay

    // Achievements
    static void achieve_reward(int type);
    static void update_achieve(int type, int value);           ///< no overlay
    static void check_achieveUnlock(int condition, int value); ///< no overlay

    // Mail
    static void user_readOneMail(int mailId);
    static void delete_oneMail(int mailId);
    static void delete_allMail();
    static void reward_allMail();
};

} // namespace pipwall
