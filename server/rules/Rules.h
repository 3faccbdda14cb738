#pragma once

#include "server/player/Player.h"
#include "server/rules/Loot.h"

#include <optional>
#include <set>

namespace pipwall::server {

constexpr int ELEMENT_COUNT = 5;
constexpr int ELEMENT_THUNDER = 2;
constexpr int MODE_COUNT = 3;
constexpr int SLOT_COUNT = 4;
constexpr int BEST_QUALITY = 6;
constexpr int BOX_KEY_ITEM = 303001;

struct StockRules {
    int capacity = 0;
    int interval = 0; ///< seconds
};

struct LevelCost {
    int items = 0;
    int gold = 0;
};

struct ElementRules {
    int mageIndex = 0;
    int mageItem = 0;
    int diceItem = 0;
    std::vector<int> talents;
};

struct EquipKind {
    int slot = 0;
    int quality = 0;

    bool operator==(const EquipKind&) const = default;
};

struct AchievementRules {
    /// The reward types that the server pays. Every other one is a bonus that the client applies in battle.
    enum { REWARD_DIAMONDS = 1, REWARD_TALENT_POINTS = 22 };

    std::vector<int> goals;   ///< by tier
    std::vector<int> rewards; ///< by tier
    int rewardType = 0;
    std::optional<int> mapsToUnlock;
};

/// One map in one mode.
struct Stage {
    int waves = 0;
    /// The most that one pass over this or any earlier stage can drop, with every bonus but before any buff.
    Reward richestDrop;
    std::vector<Drop> hourlyEarnings;
};

struct Exchange {
    int diamonds = 0;
    int gold = 0;
};

/// A mail that every player gets on having cleared that many maps.
struct Letter {
    std::string key;
    int mapsCleared = 0;
    Mail mail;
};

/// The rules that only the server knows, from its own tables.
struct ServiceRules {
    std::string serverName;
    std::string latestVersion;

    std::string unnamedPlayer;
    int startingPhoto = 0;
    Reward startingGifts;
    int startingTalentPoints = 0;
    int mageLevelsPerTalentPoint = 0;
    int offlineMinMinutes = 0;
    int offlineMaxMinutes = 0;

    Box normalBox;
    Box betterBox;
    Box tutorialBox;
    Box limitBox;
    int betterBoxFreeInterval = 0;
    int limitBoxInterval = 0;

    std::map<std::string, Reward> giftCodes;
    std::vector<Letter> letters;
};

/// The rule tables, read once and checked.
struct Rules {
    /// Throws std::runtime_error, naming the table and the field at fault.
    static Rules load(const std::string& assetsFolder);

    StockRules stamina;
    StockRules boxes;
    DailyAllowance daily;
    int battleStamina = 0;
    int normalBoxGold = 0;
    int betterBoxDiamonds = 0;
    int goldSupply = 0;
    int reviveDiamonds = 0;
    int maxRevives = 0;
    std::vector<Exchange> exchanges;

    /// What a watched ad multiplies each reward by.
    int offlineMultiplier = 0;
    int battleMultiplier = 0;
    int signInMultiplier = 0;
    std::vector<Reward> signInRewards;

    int minNameLength = 0;
    int maxNameLength = 0;

    std::map<int, ElementRules> elements;
    /// Row L is the way from level L to the next; the number of rows is the highest level.
    std::vector<LevelCost> mageCosts;
    std::vector<LevelCost> diceCosts;
    int talentMax = 0;
    int talentStage = 0; ///< the stage from which talents can be used
    std::set<int> items;
    std::map<int, EquipKind> equips;
    std::map<int, AchievementRules> achievements;

    int firstMapId = 0;
    int mapsPerMode = 0;
    std::vector<Stage> stages;
    Reward goldBattleDrop;     ///< as `Stage::richestDrop`
    Reward tutorialBattleDrop; ///< of its scripted monsters, which come on top of the first map's
    int maxDropMultiplier = 1; ///< the best buff's
    int maxItemKinds = 0;

    ServiceRules service;

    /// The config id of a kind of equipment.
    int equipIndex(EquipKind kind) const;
    /// The stage that a mode (from 1) and a map id stand for, if there is one.
    std::optional<int> stageOf(int mode, int mapId) const;
    /// The furthest map of a mode that a player at that stage may enter; 0 while the mode is closed.
    int mapReached(int stage, int mode) const;
};

} // namespace pipwall::server
