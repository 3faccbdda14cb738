#pragma once

namespace pipwall::server {

struct Player;
struct Rules;

/// The steps that the server saves. Each is one from which the tutorial can resume on a fresh home screen.
namespace TutStep {
enum : int {
    Start = 1, // 0 is the client's "jump to the saved step", and would loop
    Named = 3,
    FirstBattleOver = 36,
    MageRaised = 41,
    DiceRaised = 45,
    BoxOpened = 49,
    FirstEquipped = 54,
    Combined = 58,
    SecondEquipped = 66,
    Paused = 67, // until the talents unlock
    OneTalentPoint = 75,
    TwoTalentPoints = 76,
    ThreeTalentPoints = 77,
    Over = 83,
};
}

/// What a player can do that the tutorial asks for.
enum class Lesson { Name, FirstBattle, RaiseMage, RaiseDice, FreeBox, Equip, Combine, BeginBattle, Talent };

/// Whether the lesson is the one that the saved step waits for.
bool awaitsLesson(const Player& player, Lesson lesson);

/// Saves the next step if the tutorial waits for this lesson. The equipment requests name the step on screen, and
/// count only at the step that teaches them.
void completeLesson(Player& player, Lesson lesson, int stepOnScreen = 0);

/// Whether the tutorial has hold of the screen, being neither paused nor over.
bool isTutorialShowing(const Player& player, const Rules& rules);

} // namespace pipwall::server
