// The art and sound that the tables name. The game stands a placeholder or silence in for what is missing, and a battle
// waits for ever for an event that no animation fires.
#include "BakedTables.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace pipwall::test {
namespace {

using testing::Contains;
using Names = std::vector<std::string>;

constexpr char NONE[] = "null"; // the tables' word for no asset
constexpr int SPRITE_SHOOTER = 2;
constexpr int EARTH = 5;

/// The sheets that are loaded with the home screen.
const Names HOME_SHEETS = {"Item", "MainUiLayer", "photo", "equipment"};

// The name is relative to the asset folder. An empty cell in a table fails too, since the path
// then ends at the folder itself, which is no regular file.
void expectFile(const std::string& name)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(ASSETS_DIR "/" + name)) << "no file " << name;
}

/// In one of those sheets, or in the common one, which is always loaded.
void expectFrame(const std::string& name, Names sheets)
{
    sheets.push_back("common");
    const auto holdsIt = [&](const std::string& sheet) {
        pugi::xml_document document;
        // The result of loading goes unread because a sheet that cannot be loaded leaves no frames
        // to select, and the search then counts as a miss in that sheet.
        document.load_file((ASSETS_DIR "/TP/" + sheet + ".plist").c_str());
        // The name stands in single quotes inside the XPath, so it must not contain one itself.
        return !document.select_nodes(("/sheet/page/frame[@name='" + name + "']").c_str()).empty();
    };
    EXPECT_TRUE(std::ranges::any_of(sheets, holdsIt))
        << "no frame " << name << " in " << testing::PrintToString(sheets);
}

const Json::Value& animationsOf(const std::string& skeleton)
{
    return bakedJson(skeleton + ".json")["animations"];
}

void expectSkeleton(const std::string& skeleton, const Names& animations)
{
    // A skeleton is a pair of files: the atlas is only looked for, while the JSON is opened to
    // find the animations by name.
    expectFile(skeleton + ".atlas");
    for (const std::string& animation : animations)
        EXPECT_TRUE(animationsOf(skeleton).isMember(animation)) << skeleton << " has no animation " << animation;
}

void expectEvent(const std::string& skeleton, const std::string& animation, const std::string& event)
{
    // An animation that is absent or has no events leaves this list empty, and the expectation
    // then fails. How often or when the event fires does not matter.
    Names fired;
    for (const Json::Value& each : animationsOf(skeleton)[animation]["events"])
        fired.push_back(each["name"].asString());
    EXPECT_THAT(fired, Contains(event)) << skeleton << ", " << animation;
}

void expectShot(const std::string& skeleton)
{
    expectSkeleton(skeleton, {"fly", "boom"});
}

/// Every text in the value, at any depth.
Names textsIn(const Json::Value& value)
{
    // Keys are not collected, and numbers and null have no members to walk, so ["a", ["b", 3]]
    // gives "a" and "b" in that order.
    if (value.isString())
        return {value.asString()};
    Names texts;
    for (const Json::Value& member : value)
        std::ranges::move(textsIn(member), std::back_inserter(texts));
    return texts;
}

void expectAttack(const std::string& id)
{
    const Json::Value& monster = row("monster", id);
    const std::string shot = monster["atkFileName"].asString();
    if (shot == NONE) {
        expectEvent(id, "attack", "jinzhan_hit");
        if (id == "400004" || id == "400037")
            expectEvent(id, "attack2", "jinzhan_hit");
        return;
    }

    // The same column holds a frame name for type 2 and a skeleton name for the rest.
    if (monster["atkType"] == SPRITE_SHOOTER)
        expectFrame(shot, {"BatchNodes"});
    else
        expectShot(shot);
    expectEvent(id, "attack", id == "400038" ? "400038_fire" : "fire");
    // Events of this name carry the skeleton of their shot in their own string, so that one has to
    // be checked besides the shot in the row.
    for (const Json::Value& event : animationsOf(id)["attack"]["events"])
        if (event["name"] == "400038_fire")
            expectShot(event["string"].asString());
}

void expectSkill(const std::string& id, const Json::Value& skill)
{
    // The checks add up: mode 3 needs both animations of mode 2 and also the event in
    // skill_shifang, while mode 1 needs just its trigger.
    const int mode = skill["mode"].asInt();
    if (mode == 1)
        expectEvent(id, "xiaoguai_skill", "xiaoguaiSkill_trigger");
    if (mode >= 2)
        expectSkeleton(id, {"skill_qianyao", "skill_last"});
    if (mode == 3)
        expectEvent(id, "skill_shifang", "chant_trigger");

    const int type = skill["type"].asInt();
    if (type == 12)
        expectSkeleton(id, {"run"});

    // What each type of skill plays on the skeleton that its row names.
    static const std::map<int, Names> PLAYED = {{14, {"appear"}},     {16, {"play"}}, {19, {"play"}},
                                                {22, {"appear"}},     {24, {"fly"}},  {25, {"play"}},
                                                {31, {"fly", "boom"}}};
    // Types outside the map pass without a look at spineName.
    if (const auto played = PLAYED.find(type); played != PLAYED.end())
        expectSkeleton(skill["spineName"].asString(), played->second);
}

TEST(NamedAssets, EveryMapHasItsIslandItsIconsAndItsBattlefield)
{
    for (const std::string& id : table("map").getMemberNames()) {
        expectSkeleton(row("map", id)["spineName"].asString(), {"play"});
        expectFrame(id + "_icon.png", {"Item"});
        expectFrame(id + "_icon_btn.png", HOME_SHEETS);
        expectFile(id + "_battle_bg.jpg");
    }
}

TEST(NamedAssets, EveryMonsterCanPlayItsAttackAndItsSkill)
{
    for (const std::string& id : table("monster").getMemberNames()) {
        const Json::Value& monster = row("monster", id);
        expectFrame(monster["iconName"].asString(), HOME_SHEETS);
        expectSkeleton(id, {"walk", "hold", "die"});
        expectAttack(id);
        // An id of 0 stands for no skill, so there is no row to look up.
        if (monster["skillId"] != 0)
            expectSkill(id, row("monsterSkill", monster["skillId"]));
    }
}

TEST(NamedAssets, EveryMageHasAFigurePortraitsShotsAndAnUltimate)
{
    // The at() below throws for an element outside 1 to 5, which fails the test.
    const std::map<int, Names> ultimateAnimations = {
        {1, {"fly"}}, {2, {"play_lei"}}, {3, {"boom"}}, {4, {"fly"}}, {5, {"tu_hold", "tu_disappear"}}};

    for (const std::string& id : table("magician").getMemberNames()) {
        const Json::Value& mage = row("magician", id);
        const int element = mage["elementType"].asInt();
        expectSkeleton(id, {"hold", "hold2"});
        for (const char* attack : {"attack", "attack2"})
            expectEvent(id, attack, "fire_normal");

        expectFrame(id + "_icon.png", HOME_SHEETS);
        expectFile("master_" + id + "_bigIcon.png");
        const std::string portrait = mage["lihuiSpineName"].asString();
        // With "null" here, mage 100002 needs 100002_lihui_hou and 100002_lihui_qian; any other
        // text is one skeleton by itself.
        for (const std::string& layer :
             portrait == NONE ? Names{id + "_lihui_hou", id + "_lihui_qian"} : Names{portrait})
            expectSkeleton(layer, {"play"});

        expectSkeleton(mage["aoyiFileName"].asString(), ultimateAnimations.at(element));
        for (const std::string& shape : textsIn(row("config", "diceShap")[std::to_string(element)]))
            expectSkeleton(shape, {element == EARTH ? "hold" : "fly", "boom"});
    }
    // The loop asks only that play_lei exists for element 2, not that it fires this event, for
    // which a battle would wait.
    expectEvent(row("magician", 100002)["aoyiFileName"].asString(), "play_lei", "lei_boom");
}

TEST(NamedAssets, EveryIconIsInASheetThatItsScreenLoads)
{
    const std::map<std::string, Names> sheetsOfTable = {{"achievement", {"AchieveIcons"}},
                                                        {"battleBuff", {"BattleBuff"}},
                                                        {"photo", HOME_SHEETS},
                                                        {"talent", HOME_SHEETS}};
    for (const auto& [name, sheets] : sheetsOfTable) {
        std::set<std::string> frames;
        // Icons are told from other texts by their ending, and the set asks for each just once.
        for (const std::string& text : textsIn(table(name)))
            if (text.ends_with(".png"))
                frames.insert(text);
        // Without this, a table with no icon names would pass, since the loop below would have
        // nothing to check.
        EXPECT_FALSE(frames.empty()) << name;
        for (const std::string& frame : frames)
            expectFrame(frame, sheets);
    }

    for (const std::string& id : table("item").getMemberNames())
        expectFrame(id + "_icon.png", {"Item"});
    // Type 2 in quality 3 needs equip_2_3.png; asString turns the numbers into digits.
    for (const Json::Value& piece : table("equipment"))
        expectFrame("equip_" + piece["type"].asString() + '_' + piece["quality"].asString() + ".png", HOME_SHEETS);
}

TEST(NamedAssets, EverySoundIsBaked)
{
    for (const Json::Value& map : table("map"))
        expectFile(map["bgm"].asString());
    for (const std::string& key : table("config").getMemberNames())
        if (key.ends_with("Sound"))
            for (const std::string& sound : textsIn(row("config", key)))
                expectFile(sound);
}

} // namespace
} // namespace pipwall::test
