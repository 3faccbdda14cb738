#pragma once

#include "framework/core/ZrString.h"

#include <string>

namespace pipwall {

/// The ids of "json/tips.json". A comment lists what a text's placeholders @1, @2, ... stand for.
enum class Tip {
    // Accounts
    AccountPlaceholder = 1,
    PasswordPlaceholder = 2,
    ConfirmPasswordPlaceholder = 3,
    InvalidAccount = 4,
    InvalidPassword = 5,
    UnknownAccount = 7,
    WrongPassword = 8,
    PasswordsDiffer = 9,
    SignUpDone = 10,
    AccountTaken = 11,
    InvalidDevice = 12,
    TooManyAccounts = 13,

    // Connecting and loading
    NetworkError = 6,
    SessionRefused = 15,
    Loading = 16,
    LoadingDone = 17,
    ConnectFailed = 18,
    WaitingForNetwork = 33,
    AdLoading = 91,
    AdFailed = 92,
    NoServer = 113,

    // Requests that the server refused: the result code
    ServerError = 22,
    LoginFailed = 23,
    CreateUserFailed = 24,
    MasterLevelUpFailed = 29,
    DiceLevelUpFailed = 32,
    BattleEndFailed = 39,
    AchieveRewardFailed = 41,
    OpenBoxFailed = 42,
    FullNormalBoxFailed = 45,
    DiamondToGoldFailed = 48,
    GenerateNameFailed = 56,
    ReviveFailed = 58,
    BattleBeginFailed = 62,
    FullPsFailed = 65,
    SignInFailed = 67,
    TimesRewardFailed = 68,
    SpecialBattleBeginFailed = 72,
    SpecialBattleRefreshFailed = 74,
    SupplyGoldFailed = 82,
    ReadMailFailed = 102,
    DeleteMailFailed = 105,
    RewardAllMailFailed = 108,
    CdKeyFailed = 110,
    AdjustTalentFailed = 122,
    EquipOnFailed = 123,
    EquipOffFailed = 128,
    AutoCombineFailed = 130,
    AutoPackFailed = 132,
    TenShotFailed = 135,
    SweepFailed = 137,
    LimitBoxFailed = 139,

    // Gold, diamonds and stamina
    NotEnoughGold = 19,
    NotEnoughDiamonds = 20,
    DiamondsGained = 40,       ///< amount
    ConfirmDiamondToGold = 46, ///< diamonds, gold
    GoldGained = 47,           ///< amount
    NotEnoughPs = 61,
    NoPsSupplyLeft = 63,
    PsFull = 64,
    SupplyGoldOffer = 81, ///< gold
    GoldDescription = 83,
    DiamondDescription = 84,
    OfflineHeadline = 88, ///< hours, minutes

    // Level-ups and talents
    MasterAtMaxLevel = 26,
    NotEnoughMasterItems = 28,
    DiceAtMaxLevel = 30,
    NotEnoughDiceItems = 31,
    TalentsLocked = 57,
    TalentPointsGained = 118, ///< points
    TalentFull = 119,
    NoTalentPointToTakeBack = 120,
    NoFreeTalentPoint = 121,

    // Equipment
    EquipSameQuality = 124,
    ConfirmWorseEquip = 125,
    ConfirmTakeWorseEquip = 126,
    ConfirmTakeEquip = 127,
    NothingToCombine = 129,
    NothingToEquip = 131,

    // Boxes, sign-in and achievements
    NoNormalBoxLeft = 43,
    NormalBoxesFull = 44,
    SignInRules = 66,
    AchieveEffectGained = 75,
    AchieveGoalHidden = 76,
    NormalBoxRules = 93,
    BetterBoxRules = 94,
    SignInTimesOffer = 134,
    LimitBoxNotReady = 138,

    // Maps and battles
    HardModeLocked = 59,
    HardModeOpened = 60,
    NoChallengeLeft = 69,
    GoldBattleCaption = 71,
    NoRefreshLeft = 73,
    MapEffectHeading = 77,
    MonsterSkillHeading = 78,
    MonsterWithoutSkill = 79,
    ThreeOrbMonsterSkill = 80,
    OfflineDropHeading = 85,
    NightMareModeLocked = 89,
    NightMareModeOpened = 90,
    GoldBattleRules = 95,
    SpeedUpTimeOffer = 133, ///< multiplier
    CannotSweep = 136,

    // Name and settings
    UserId = 50, ///< id
    CdKeyPlaceholder = 51,
    BadNameLength = 52,
    NamePlaceholder = 53,
    InvalidName = 54,
    NameTaken = 55,
    CdKeyEmpty = 109,
    CdKeyAlreadyUsed = 111,
    CdKeyInvalid = 112,
    WeChatMissing = 116,

    // Mail
    MailTitle = 96,     ///< title
    MailSender = 97,    ///< sender
    MailGreeting = 103, ///< player name
    NoMailToDelete = 106,
    NoMailToReward = 107,

    // Times and units. Three of the units share their ids with texts above.
    JustNow = 98,    // is handed a "0", which its text need not show
    MinutesAgo = 99, ///< minutes
    HoursAgo = 100,  ///< hours
    DaysAgo = 101,   ///< days
    Date = 104,      ///< year, month, day
    UnitTenThousand = 64,
    UnitYear = 267,
    UnitMonth = 56,
    UnitDay = 57,
};

std::string tipText(Tip tip);

/// The tip's text with its placeholders filled by ints and texts: `tipText(Tip::GoldGained, amount)`.
template <typename... Values>
std::string tipText(Tip tip, const Values&... values)
{
    return ZrStringFromFormat(tipText(tip), values...);
}

} // namespace pipwall
