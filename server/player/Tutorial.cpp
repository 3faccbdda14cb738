/*
 * Moves the saved tutorial step forward as lessons are done. The rows of PASSAGES join end to
 * start from Start to Over, so a step in that range waits for exactly one lesson. A lesson that is
 * not due changes nothing, so callers may report one without asking first.
 */
#include "server/player/Tutorial.h"

#include "server/rules/Rules.h"

namespace pipwall::server {

namespace {

/// A saved step from `from` up to just below `to` becomes `to`.
struct Passage {
    Lesson lesson;
    int from;
    int to;
    // Stays 0 where the lesson names no step, which matches the default argument of
    // completeLesson.
    int stepOnScreen = 0;
};

constexpr Passage PASSAGES[] = {
    {Lesson::Name, TutStep::Start, TutStep::Named},
    {Lesson::FirstBattle, TutStep::Named, TutStep::FirstBattleOver},
    {Lesson::RaiseMage, TutStep::FirstBattleOver, TutStep::MageRaised},
    {Lesson::RaiseDice, TutStep::MageRaised, TutStep::DiceRaised},
    {Lesson::FreeBox, TutStep::DiceRaised, TutStep::BoxOpened},
    {Lesson::Equip, TutStep::BoxOpened, TutStep::FirstEquipped, 52},
    {Lesson::Combine, TutStep::FirstEquipped, TutStep::Combined, 56},
    {Lesson::Equip, TutStep::Combined, TutStep::SecondEquipped, 61},
    {Lesson::BeginBattle, TutStep::SecondEquipped, TutStep::Paused},
    {Lesson::Talent, TutStep::Paused, TutStep::OneTalentPoint},
    {Lesson::Talent, TutStep::OneTalentPoint, TutStep::TwoTalentPoints},
    {Lesson::Talent, TutStep::TwoTalentPoints, TutStep::ThreeTalentPoints},
    {Lesson::Talent, TutStep::ThreeTalentPoints, TutStep::Over},
};

const Passage* awaitedPassage(const Player& player, Lesson lesson)
{
    for (const Passage& passage : PASSAGES) {
        // The upper bound is excluded: at 54 Equip no longer waits, and Combine does.
        if (passage.lesson == lesson && passage.from <= player.tutStep && player.tutStep < passage.to)
            return &passage;
    }
    return nullptr;
}

} // namespace

bool awaitsLesson(const Player& player, Lesson lesson)
{
    return awaitedPassage(player, lesson) != nullptr;
}

void completeLesson(Player& player, Lesson lesson, int stepOnScreen)
{
    const Passage* passage = awaitedPassage(player, lesson);
    // At saved step 49, Equip counts only with 52 on screen; with 61 the step stays 49.
    if (passage && passage->stepOnScreen == stepOnScreen)
        player.tutStep = passage->to;
}

bool isTutorialShowing(const Player& player, const Rules& rules)
{
    // Paused lies below Over, so it needs its own answer before the comparison.
    if (player.tutStep == TutStep::Paused)
        return player.stage >= rules.talentStage;
    return player.tutStep < TutStep::Over;
}

} // namespace pipwall::server
