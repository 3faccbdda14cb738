// What a frame of a crowded battle costs, and how that grows with the crowd.
#include "Bench.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/ScreenUI.h"
#include "Game/shell/TutorialManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "tools/drive/GameDriver.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace pipwall::bench {
namespace {

// The growth figure also runs a battle with four times as many.
constexpr int MONSTERS = 60;
constexpr std::size_t BULLETS = 100;
// These frames are played like the others, but their times are thrown away.
constexpr int WARM_UP_FRAMES = 120;
constexpr int MEASURED_FRAMES = 600;

/// A real battle with a full board, whose monsters cannot die and whose bullets are replaced as they go.
class CrowdedBattle : public BattleLayer {
public:
    void fill(int monsterCount)
    {
        // Call this once the battle is on the screen, as `frameTimes` does. Bosses and monsters
        // with a skill are left out, and the remaining kinds take turns.
        const std::vector<int> kinds = monstersWithoutSkill();
        for (int i = 0; i < monsterCount; ++i) {
            JsonTree group;
            group.parse(R"({"hp": 500000000, "speed": 1, "atkInterval": 2, "bulletSpeed": 10, "isTutMonster": 1})");
            // The text above is the same for each monster; only the id is replaced.
            group.edit("id") = kinds[i % kinds.size()];
            spawnMonster(group, 0, {120 + Random::below(1000), 1400 + Random::below(700)});
        }
        // The loop relies on `placeDice` taking the cell out of `freeCells`.
        while (!freeCells.empty())
            placeDice(DiceItem::createDiceItemWithPos(randomFreeCell()));
        checkFire();
        scheduleUpdate();
    }

    void update(float seconds) override
    {
        BattleLayer::update(seconds);
        // Refilling after the battle's own update replaces the bullets that were used up in this
        // step, so the next step starts with a full count again. The first update fires all 100.
        while (getBullets().size() < BULLETS)
            shoot(Random::below(ELEMENT_COUNT) + 1);
    }

private:
    // The battle's own start is left out; `fill` calls `checkFire` and `scheduleUpdate` itself
    // once the crowd and the dice are in place.
    void readyToWork() override {}

    // Skills would change the crowd's size.
    static std::vector<int> monstersWithoutSkill()
    {
        const JsonView table = GameStatic::shared()->monsterCfg;
        std::vector<int> ids = table.ids();
        std::erase_if(ids,
                      [table](int id) { return table[id]["skillId"].asInt() != 0 || table[id]["isBoss"].asBool(); });
        return ids;
    }

    void shoot(int element)
    {
        const JsonView row = GameStatic::shared()->getDiceCfg(element, 1);
        DiceBullet* bullet = DiceBullet::createFromMaster(100, row["atkType"].asInt(), row["atkEffect"],
                                                          row["bulletSpeed"].asInt(), 1, element);
        // The bullet gets its place and its target before `makeBullet` hands it to the battle.
        bullet->moveTo({columnX(columnOfElement(element)), ATTACK_LINE_Y});
        bullet->setTargetMonster(getRandomMonsterToHit());
        makeBullet(bullet);
    }
};

std::vector<double> frameTimes(int monsterCount, bool draw)
{
    // Clears away the battle of an earlier call, so that each measurement has only its own crowd.
    ScreenUI::instance()->closeScreenChildrens();
    auto* battle = createObject<CrowdedBattle>();
    ScreenUI::instance()->addScreenUiChild(battle);
    battle->fill(monsterCount);

    std::vector<double> times;
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        times.push_back(millisecondsOf([draw] {
            // OpenGL may return before the drawing is done. `glFinish` waits for it, so a drawn
            // frame's time includes the rendering and not just the issuing of commands.
            Director::shared().step(draw);
            if (draw)
                glFinish();
        }));
    }
    // A paused battle or a changed crowd would give figures for something else, so it throws
    // instead of reporting them.
    if (battle->isPaused() || std::ssize(battle->getMonsters()) != monsterCount)
        throw std::runtime_error("the battle did not hold its crowd");
    times.erase(times.begin(), times.begin() + WARM_UP_FRAMES);
    return times;
}

void measure()
{
    GameDriver game({.home = {}, .server = {}, .size = PixelSize{540, 960}, .seed = 1, .draw = true});
    if (!game.stepUntil([&] { return game.state()["gameState"] == GAME_STATE_MAIN; }))
        throw std::runtime_error("never reached the home screen");
    // The battles start only after the home screen has settled, the tutorial has stopped and a map
    // is chosen.
    game.settle();
    TutorialManager::shared()->stopTut();
    GameStatic::shared()->setCurrentMapId(GameStatic::shared()->getFirstMapId());

    const double logic = median(frameTimes(MONSTERS, false));
    report("battle_logic_ms", logic);
    // This compares 240 monsters with 60 while the refill level for bullets stays the same. If 60
    // take 2 ms and 240 take 9 ms, it reports 4.5; a value above 4 means that the time grows
    // faster than the crowd.
    report("battle_growth_4x", median(frameTimes(4 * MONSTERS, false)) / logic);
    // Of 600 sorted samples this is the one at index 594, with five at or above it.
    report("battle_frame_p99_ms", percentile(frameTimes(MONSTERS, true), 0.99));
}

// Its constructor enters it in `Group::all()` while the program's globals are set up.
const Group BATTLE("battle", measure);

} // namespace
} // namespace pipwall::bench
