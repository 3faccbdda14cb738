/*
 * Loads the JSON tables in two stages, derives indexes from them and answers lookups.
 * `designLoadOver` brings in what the login needs and `loadConfigs` the rest; a lookup before the
 * matching stage finds a null row. `shared` makes the instance on first use and `destroyShared`
 * ends it, so no pointer or row view may be kept across that call.
 */
#include "Game/data/GameStatic.h"

#include "engine/files/Files.h"
#include "framework/core/ZrOutputStream.h"
#include "framework/core/ZrString.h"

#include <memory>
#include <span>

namespace pipwall {
namespace {

constexpr int GOLD_BATTLE_WAVES = 600001;

// The member pointer is bound to an instance only in `loadTables`, which lets the lists below be
// compile-time constants.
struct TableFile {
    JsonTree GameStatic::*table;
    const char* path;
};

// The achievement and equipment tables must stay in this group, since `designLoadOver` derives its
// indexes from them straight after loading.
constexpr TableFile EARLY_TABLES[] = {
    {&GameStatic::tipsCfg, "json/tips.json"},           {&GameStatic::configCfg, "json/config.json"},
    {&GameStatic::magicianCfg, "json/magician.json"},   {&GameStatic::talentCfg, "json/talent.json"},
    {&GameStatic::equipmentCfg, "json/equipment.json"}, {&GameStatic::achievementCfg, "json/achievement.json"},
};

// The battle and home screen preload lists draw on maps, waves, monsters and skills, so they must
// be built after this group is loaded.
constexpr TableFile LATE_TABLES[] = {
    {&GameStatic::diceCfg, "json/dice.json"},
    {&GameStatic::mapCfg, "json/map.json"},
    {&GameStatic::monsterCfg, "json/monster.json"},
    {&GameStatic::mapWaveCfg, "json/mapWave.json"},
    {&GameStatic::mapWaveHardCfg, "json/mapWaveHard.json"},
    {&GameStatic::mapWaveNightMareCfg, "json/mapWaveNightMare.json"},
    {&GameStatic::mapWaveSpecialCfg, "json/mapWaveSpecial.json"},
    {&GameStatic::itemCfg, "json/item.json"},
    {&GameStatic::monsterSkillCfg, "json/monsterSkill.json"},
    {&GameStatic::magicianExpCfg, "json/magicianExp.json"},
    {&GameStatic::diceExpCfg, "json/diceExp.json"},
    {&GameStatic::photoCfg, "json/photo.json"},
    {&GameStatic::tutorialCfg, "json/tutorial.json"},
    {&GameStatic::randNameCfg, "json/randName.json"},
    {&GameStatic::battleBuffCfg, "json/battleBuff.json"},
};

std::unique_ptr<GameStatic> sharedStatic;

void loadTables(GameStatic& holder, std::span<const TableFile> files)
{
    for (const TableFile& file : files)
        GameStatic::parseStaticJson(holder.*file.table, file.path);
}

} // namespace

GameStatic* GameStatic::shared()
{
    if (!sharedStatic)
        sharedStatic = std::make_unique<GameStatic>();
    return sharedStatic.get();
}

// Not the destructor's work: at the end of the process the caches may be gone first.
void GameStatic::destroyShared()
{
    // Tests the pointer itself, as `shared` would create an instance just to destroy it.
    if (!sharedStatic)
        return;
    // The lists name what has to be unloaded, so these calls must come before the reset frees
    // them.
    sharedStatic->removeBattleLayerSpine();
    sharedStatic->removeBattleEffect();
    sharedStatic->removeMainLayerSpinesCache();
    sharedStatic->removeCommonSpinesCache();
    sharedStatic.reset();
}

void GameStatic::parseStaticJson(JsonTree& table, const std::string& path)
{
    table.parse(Files::shared().read(path).value_or(""));
}

void GameStatic::designLoadOver()
{
    // `setIsDesignNew(false)` opens this gate again; the next call then parses the files anew, and
    // both derived indexes are cleared before they are refilled.
    if (_isDesignNew)
        return;
    _isDesignNew = true;
    loadTables(*this, EARLY_TABLES);
    splitAchievement();
    setEquipIndexReflex();
}

void GameStatic::loadConfigs()
{
    loadTables(*this, LATE_TABLES);
}

void GameStatic::splitAchievement()
{
    basicAchieveCfg.clear();
    functionalAchieveCfg.clear();
    // `ids` sorts by number, while plain iteration follows the text order of the names, in which
    // "10" precedes "2".
    for (int type : achievementCfg.ids()) {
        const JsonView row = achievementCfg[type];
        if (row["group"].asInt() == ACHIEVE_GROUP_BASIC)
            basicAchieveCfg.edit().append(row.value());
        else if (row["group"].asInt() == ACHIEVE_GROUP_FUNCTIONAL)
            functionalAchieveCfg.edit().append(row.value());
    }
}

void GameStatic::setEquipIndexReflex()
{
    equipIndexReflex.clear();
    for (JsonView row : equipmentCfg) {
        const int slot = row["type"].asInt();
        const int quality = row["quality"].asInt();
        // Both columns count from 1, and a missing one reads as 0, which would give index -1. Slot
        // 2 with quality 3 lands at [1][2]; if two rows share a place, the later one wins.
        if (slot > 0 && quality > 0)
            equipIndexReflex.edit()[slot - 1][quality - 1] = row["id"].asInt();
    }
}

std::string GameStatic::getTipByID(Tip id) const
{
    const JsonView text = tipsCfg[static_cast<int>(id)];
    return text.isNull() ? "NO_TIP" : text.asString();
}

JsonView GameStatic::getDiceCfg(int element, int pips)
{
    // Element 2 with 5 pips is the row "2-5". As `edit` is used, an absent row is created as null.
    return diceCfg.edit(std::to_string(element) + '-' + std::to_string(pips));
}

JsonView GameStatic::getMapWaveCfg(int mapId)
{
    // Takes precedence over both the map and its mode: all gold battles share one row.
    if (_specialBattleMode == SPECIAL_BATTLE_MODE_GOLD)
        return mapWaveSpecialCfg[GOLD_BATTLE_WAVES];
    switch (getCurrentMapMode()) {
    case MAP_MODE_NORMAL:
        return mapWaveCfg[mapId];
    case MAP_MODE_HARD:
        return mapWaveHardCfg[mapId];
    case MAP_MODE_NIGHTMARE:
        return mapWaveNightMareCfg[mapId];
    default:
        return {};
    }
}

bool GameStatic::sortByIntString(const std::string& first, const std::string& second)
{
    // Compares as numbers, so "9" comes before "10". Texts with equal leading numbers count as
    // equivalent.
    return ZrLeadingInteger(first) < ZrLeadingInteger(second);
}

void GameStatic::decodeJsonToSteam(JsonView value, ZrOutputStream& stream)
{
    switch (value.value().type()) {
    case Json::nullValue:
    case Json::arrayValue:
        // The length goes ahead of the elements, so [7, "a"] becomes 2, 7, "a". A gap reads as
        // null and is written as the length 0.
        stream.writeInt(value.size());
        for (int i = 0; i < value.size(); ++i) // by index, because iterating passes over a list's gaps
            decodeJsonToSteam(value[i], stream);
        break;
    case Json::intValue:
        stream.writeInt(value.asInt());
        break;
    case Json::stringValue:
        stream.writeUTF(value.asString());
        break;
    default:
        break;
    }
}

} // namespace pipwall
