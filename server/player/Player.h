#pragma once

#include "server/rules/Reward.h"

#include <string>

namespace pipwall::server {

/// Seconds since the epoch.
using Time = std::int64_t;

/// Something that comes back one at a time.
struct Stock {
    int count = 0;
    Time nextAt = 0; ///< 0 while nothing is on its way
};

/// What local midnight renews.
struct DailyAllowance {
    int staminaRefills = 0;
    int goldBattles = 0;
    int goldBattleRefreshes = 0;
    int goldSupplies = 0;
    int freeBoxes = 0;
    int boxRefills = 0;
};

/// What a player has raised in one element.
struct Element {
    int mageLevel = 1;
    int diceLevel = 1;
    std::map<int, int> talents; ///< talent id -> points
};

struct Equip {
    int index = 0;  ///< its row of the equipment table
    int wearer = 0; ///< a mage, or 0
};

struct Achievement {
    int progress = 0;
    int tiersClaimed = 0;
};

struct Mail {
    std::string title;
    std::string message;
    std::string from;
    Reward reward = {}; ///< granted by reading
    Time date = 0;
    bool read = false;
};

enum class Battle { None, Normal, Gold };

/// All that the server knows of one player. On the wire, a mage's id is its element, and the id of a talent or of a
/// stack of items is that of its row in the tables.
struct Player {
    int id = 0;
    std::string name; ///< empty until chosen
    int tutStep = 0;
    Time createdAt = 0;
    Time lastSeenAt = 0;
    Time secondsAway = 0; ///< not yet paid as offline earnings

    int gold = 0;
    int diamonds = 0;
    int talentPoints = 0;
    std::map<int, int> items;        ///< item id -> count
    std::map<int, Element> elements; ///< by element, 1 to 5
    std::map<int, Equip> equips;     ///< by piece id
    int lastEquipId = 0;

    int stage = 0; ///< the first map not yet cleared, counted from 0 through all three modes
    int bestWave = 1;
    Battle battle = Battle::None; ///< begun and not yet reported
    int revivesUsed = 0;
    Reward multipliable; ///< the last reward, while an ad can still multiply it
    int extraTimes = 0;

    Stock stamina;
    Stock boxes;
    Time betterBoxFreeAt = 0;
    Time limitBoxAt = 0;

    int day = 0; ///< the local day that `leftToday` belongs to
    DailyAllowance leftToday;
    int signInDay = 1;
    std::vector<int> signedDays;
    std::vector<std::string> usedGiftCodes;

    std::map<int, Achievement> achievements; ///< by type
    std::vector<int> unlockedAchievements;
    int powerBonuses = 0; ///< claimed tiers that raise the total power

    std::map<int, Mail> mails; ///< by id, which is also the order of arrival
    int lastMailId = 0;
    std::vector<std::string> lettersSent; ///< the keys of the service's letters that were already delivered

    /// Returns the ids of the new pieces of equipment.
    std::vector<int> receive(const Reward& reward);
    void receive(Mail mail, Time now);
    /// Lets one watched ad bring a reward that was just received up to that multiple.
    void offerMultiplied(const Reward& reward, int multiplier);

    int itemCount(int item) const;
    int mageLevelSum() const;
    /// The furthest stage that the client can report: one more than is stored, while a battle is under way.
    int stageInReach() const { return battle == Battle::Normal ? stage + 1 : stage; }
};

} // namespace pipwall::server
