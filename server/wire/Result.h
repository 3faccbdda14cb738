#pragma once

namespace pipwall::server {

/// The code that every reply starts with. The client tells only a few of them apart and shows the others as numbers.
enum class Result {
    Ok = 0,

    // 100 means something else in each of the three replies that use it.
    LoginNeeded = 100,
    NoStamina = 100,
    NoOfflineReward = 100,

    NoSuchAccount = 101,
    AccountExists = 102,
    NotLoggedIn = 103,
    UnknownCommand = 104,
    ServerFault = 105,

    NoSuchGiftCode = 201,

    NameInvalid = 300,
    NameLength = 301,
    NameTaken = 302,

    BadArgument = 400,
    NotEnoughGold = 401,
    NotEnoughDiamonds = 402,
    NotEnoughItems = 403,
    NoneLeft = 404,
    AtMaximum = 405,
    NotYet = 406,
    AlreadyDone = 407,
    NoBattle = 408,
    ImplausibleReport = 409,
};

/// Thrown to turn a request down: its reply is the bare code, and whatever it had changed so far is dropped.
struct Refusal {
    Result code;
};

inline void require(bool condition, Result otherwise)
{
    if (!condition)
        throw Refusal{otherwise};
}

} // namespace pipwall::server
