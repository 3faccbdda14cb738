#pragma once

/// The tutorial's steps. They are plain integers, since they index the tutorial table and travel to the server.
/// A step without a name only shows a tip.
namespace pipwall::TutStep {

enum : int {
    Resume = 0, ///< Greets a returning player, then leads to the saved step.
    Welcome = 1,
    ChooseName = 2,
    NameChosen = 3,
    BeginFirstBattle = 4,

    // The tutorial battle
    BattleOpens = 5,
    BeforeFirstDice = 8,
    RollFirstDice = 9,
    ShowMatchingDice = 11,
    FirstMerge = 13,
    ThunderFight = 15,
    RollFireDie = 16,
    FireFight = 18,
    RollWaterDie = 19,
    WaterFight = 21,
    RollWindDie = 22,
    WindFight = 24,
    RollEarthDie = 25,
    EarthFight = 27,
    GrayDiceAppear = 29,
    RealWave = 30,
    UltimateReady = 31,
    CastUltimate = 32,
    FinishBattle = 33,
    ConfirmResult = 34,
    LeaveBattle = 35,
    BackHome = 36,

    // Mages and dice
    OpenMagePage = 37,
    SelectMage = 38,
    LevelUpMage = 39,
    CloseMageDetails = 40,
    OpenDiceSheet = 41,
    SelectDice = 42,
    LevelUpDice = 43,
    CloseDiceDetails = 44,
    DiceLevelled = 45,

    // The free box
    OpenWelfarePage = 46,
    OpenFreeBox = 47,
    CloseBoxResult = 48,

    // Equipment
    OpenEquipPage = 49,
    SelectSlot = 50,
    PickPiece = 51,
    PutOnPiece = 52,
    ShowPower = 53,
    ListPieces = 54,
    ShowPieces = 55,
    CombinePieces = 56,
    SelectSecondMage = 58,
    SelectSecondSlot = 59,
    PickSecondPiece = 60,
    PutOnSecondPiece = 61,
    ShowPieceEffect = 63,

    OpenWorldPage = 65,
    BeginSecondBattle = 66,
    AwaitTalents = 67, ///< The tutorial pauses here until the talents are unlocked.

    // Talents
    OpenTalentPage = 68,
    ExplainTalentSlots = 70,
    ShowTalentSlots = 71,
    ShowTalentColumn = 72,
    AddFirstTalentPoint = 74,
    AddSecondTalentPoint = 75,
    AddThirdTalentPoint = 76,
    AddFourthTalentPoint = 77,
    ExplainTalentSlotsAgain = 78,
    ShowTalentSlotsAgain = 79,
    ShowTalentColumnAgain = 80,
    OpenTalentTips = 82,

    Finished = 83,
};

} // namespace pipwall::TutStep
