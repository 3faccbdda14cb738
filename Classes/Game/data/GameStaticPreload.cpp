/*
 * Collects the names of the skeletons and sounds to preload, and later unloads them by the same
 * lists. The getters load nothing themselves; they return references to member lists, which change
 * when a list is removed or rebuilt. Except for the common one, a filled list is returned as it
 * stands, so the tables must be loaded before the first request. The remove methods unload what a
 * list names and then empty it, which also allows it to be built again.
 */
#include "Game/data/GameStatic.h"

#include "engine/skeleton/SkeletonCache.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrString.h"

#include <algorithm>
#include <set>

namespace pipwall {
namespace {

using NameList = GameStatic::NameList;

/// A mage's index, which names its skeleton, is this plus its element.
constexpr int MASTER_INDEX_BASE = 100000;
constexpr int ATK_TYPE_SKELETON_BULLET = 1;
/// The "spineName" of these skills is the id of the monster that they bring in.
constexpr int SUMMONING_SKILL_TYPES[] = {14, 22};
constexpr int SKILL_TYPE_BLOCK_ATTACK = 24;

void append(NameList& list, std::initializer_list<std::string> names)
{
    list.insert(list.end(), names);
}

// The tables write "null" for a row without a skeleton.
void appendIfNamed(NameList& list, JsonView name)
{
    if (std::string text = name.asString(); !text.empty() && text != "null")
        list.push_back(std::move(text));
}

void dropSkeletons(NameList& list)
{
    // The battle list can hold a name twice, for instance a monster that is both in a wave and
    // summoned, so `remove` may be called for a name already dropped.
    for (const std::string& name : list)
        SkeletonCache::shared().remove(name);
    list.clear();
}

bool contains(const auto& numbers, int number)
{
    return std::ranges::find(numbers, number) != std::end(numbers);
}

} // namespace

const NameList& GameStatic::getCommonSpinesToCache()
{
    NameList& list = commonSpinesToCache;
    // Rebuilt on each call. It depends on constants alone, so it works before the tables are
    // loaded.
    list.clear();
    for (int i = 1; i <= ELEMENT_COUNT; ++i) {
        // For i = 2 this yields "100002", then "huoqiu_2", "lei2", "feng2", "jingji2" and "shui2".
        list.push_back(std::to_string(MASTER_INDEX_BASE + i));
        for (const char* bullet : {"huoqiu_", "lei", "feng", "jingji", "shui"})
            list.push_back(bullet + std::to_string(i));
    }
    append(list, {"jingji", PLAIN_SHOT_SKELETON});
    return list;
}

const NameList& GameStatic::getMainLayerSpinesToCache()
{
    NameList& list = mainLayerSpinesToCache;
    if (!list.empty())
        return list;
    for (int element : ELEMENTS)
        list.push_back(ZrFormat("%d_mofazhen_ui", element));
    // A table not yet loaded adds nothing here, but the fixed names below still fill the list, and
    // the check above then keeps it incomplete until it is removed.
    for (JsonView map : mapCfg)
        appendIfNamed(list, map["spineName"]);
    for (JsonView magician : magicianCfg)
        appendIfNamed(list, magician["lihuiSpineName"]);
    append(list,
           {"100003_lihui_qian", "100003_lihui_hou", "gaojibaoxiang", "putongbaoxiang", "banbenyugao", "gonggao"});
    return list;
}

const NameList& GameStatic::getBattleSpinesToCache(int mapId)
{
    NameList& list = battleSpinesToCache;
    // `mapId` counts only while the list is empty. For another map, or another map mode, the list
    // must be removed first.
    if (!list.empty())
        return list;
    for (int element : ELEMENTS)
        append(list, {ZrFormat("%d_mofazhen", element), ZrFormat("%d_hecheng", element)});
    append(list, {"5_hecheng_lie", "huomiao", "shuifada", "ice_screen", "fire_screen", "fire_wave", "wind_screen",
                  "big_wind", "jiasu_screen", "small_wind", "soil_shiled", "leifada", "iceBuff", "dispel_effect",
                  "cureBuff", "appear_effect", "reviveWave", "diceFly"});

    // The same monster turns up in many groups and waves; the set has each one expanded once.
    std::set<std::string> monsterIds;
    for (JsonView wave : getMapWaveCfg(mapId)) {
        for (JsonView group : wave)
            monsterIds.insert(group["id"].asString());
    }
    for (const std::string& monsterId : monsterIds)
        addMonsterSpinesToCache(ZrLeadingInteger(monsterId));
    return list;
}

// Adds a monster's skeleton, those of its attack and skill, and, by recursion, the monsters it
// summons. `summoners` holds the chain that led here and ends a cycle: if A summons B and B
// summons A, the second visit to A finds itself in {A, B} and returns.
void GameStatic::addMonsterSpinesToCache(int monsterId, std::vector<int> summoners)
{
    if (contains(summoners, monsterId))
        return;
    NameList& list = battleSpinesToCache;
    list.push_back(std::to_string(monsterId));

    // Read with the plain index operator, which, unlike `getMonsterCfg`, adds no null row for an
    // unknown id.
    const JsonView monster = monsterCfg[monsterId];
    if (monster["atkType"].asInt() == ATK_TYPE_SKELETON_BULLET) {
        // This monster's shots use three fixed skeletons, so its "atkFileName" is not consulted.
        if (monsterId == THREE_ORB_MONSTER)
            append(list, {"400038_heiqiu", "400038_hongqiu", "400038_lvqiu"});
        else
            appendIfNamed(list, monster["atkFileName"]);
    }

    const int skillId = monster["skillId"].asInt();
    // A monster without a skill, or one missing from the table, reads as 0 and is finished here.
    if (skillId <= 0)
        return;
    const JsonView skill = monsterSkillCfg[skillId];
    if (contains(SUMMONING_SKILL_TYPES, skill["type"].asInt())) {
        summoners.push_back(monsterId);
        // The chain can be moved because nothing after this call uses it.
        addMonsterSpinesToCache(ZrLeadingInteger(skill["spineName"].asString()), std::move(summoners));
    } else {
        appendIfNamed(list, skill["spineName"]);
    }
    // This type is not a summoning one, so the effect comes in addition to the skill's own
    // skeleton added above.
    if (skill["type"].asInt() == SKILL_TYPE_BLOCK_ATTACK)
        list.push_back("lockAtkEffect");
}

const NameList& GameStatic::getBattleEffectToLoad()
{
    NameList& list = battleEffectToLoad;
    // Unlike the skeleton lists, this one has no fixed names: if the table yields nothing, it
    // stays empty and the next call tries again.
    if (!list.empty())
        return list;
    for (int element : ELEMENTS) {
        for (const char* key : {"diceBulletSound", "masterSkillSound"}) {
            // Each element has a list of files under these two keys, whereas the keys further down
            // hold a single name each.
            for (JsonView file : configCfg[key][element])
                appendIfNamed(list, file);
        }
    }
    for (const char* key : {"monsterDieSound", "nextWaveSound", "battleWinSound", "battleLoseSound", "levelUpSound"})
        appendIfNamed(list, configCfg[key]);
    return list;
}

void GameStatic::removeCommonSpinesCache()
{
    dropSkeletons(commonSpinesToCache);
}

void GameStatic::removeMainLayerSpinesCache()
{
    dropSkeletons(mainLayerSpinesToCache);
}

void GameStatic::removeBattleLayerSpine()
{
    dropSkeletons(battleSpinesToCache);
}

void GameStatic::removeBattleEffect()
{
    // Sounds are held by `ZrSound` rather than the skeleton cache, so `dropSkeletons` cannot serve
    // here.
    for (const std::string& file : battleEffectToLoad)
        ZrSound::shared()->unLoadEffects(file);
    battleEffectToLoad.clear();
}

void GameStatic::cleanSpinesToCache()
{
    // With the names gone, the remove methods have nothing left to unload, and whatever was loaded
    // stays cached.
    for (NameList* list : {&commonSpinesToCache, &mainLayerSpinesToCache, &battleSpinesToCache, &battleEffectToLoad})
        list->clear();
}

} // namespace pipwall
