/*
 * Keeps the choices that outlast a restart in the device's user defaults, and turns numbers into
 * labels. The constructor reads the popup and shake flags once, and the popup setters update store
 * and field together. The map mode is read on first use, since its key needs the user's id. The
 * photo and the tip flags have no copy here and are looked up on each call.
 */
#include "Game/data/GameStatic.h"

#include "Game/data/AdPosition.h"
#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/ZrMessageManager.h"
#include "framework/core/ZrString.h"

#include <span>

namespace pipwall {
namespace {

constexpr char SHOW_ACT_KEY[] = "showAct";
constexpr char ANN_SHOWED_KEY[] = "annShowed";
constexpr char PHOTO_KEY[] = "user_photo";

// In these three lists the position is the meaning: the first label belongs to number 1, so the
// order must follow the numbering of modes and elements.
constexpr const char* MAP_MODE_LABELS[] = {"普通模式", "困难模式", "噩梦模式"};
constexpr const char* MASTER_LABELS[] = {"火法师", "雷法师", "水法师", "风法师", "土法师"};
constexpr const char* DICE_LABELS[] = {"火筛子", "雷筛子", "水筛子", "风筛子", "土筛子"};

// User 42 gets "42_current_map_mode", so the user id must be known before the mode is first read
// or saved.
std::string mapModeKey()
{
    return ZrFormat("%d_current_map_mode", GameLayer::instance()->get_userId());
}

std::string clickTipKey(int mapId)
{
    // Holds no user id, so the players on one device share this flag.
    return ZrFormat("clickBattleTip_%d", mapId);
}

void saveBool(const std::string& key, bool value)
{
    UserDefaults::shared().setBool(key, value);
    UserDefaults::shared().flush();
}

void saveInt(const std::string& key, int value)
{
    UserDefaults::shared().setInt(key, value);
    UserDefaults::shared().flush();
}

/// `number` counts from 1.
const char* labelOf(int number, std::span<const char* const> labels, const char* unknown)
{
    // Of five labels, number 3 picks index 2, while 0 and 6 give `unknown`. `std::ssize` is
    // signed, which keeps the comparison with an int free of conversion.
    return number >= 1 && number <= std::ssize(labels) ? labels[number - 1] : unknown;
}

} // namespace

// The second arguments apply until a choice has been saved: popup shown, announcement not yet
// seen, shaking on.
GameStatic::GameStatic()
    : showAct(UserDefaults::shared().getBool(SHOW_ACT_KEY, true)),
      annShowed(UserDefaults::shared().getBool(ANN_SHOWED_KEY, false)), adsPositionNames(describeAdPositions()),
      _isShakeOn(UserDefaults::shared().getBool(SHAKE_ON_KEY, true))
{
}

int GameStatic::getCurrentMapMode()
{
    // 0 marks the mode as unread, so no real mode may use it. The kept value is not tied to a
    // user; another user's mode takes a new instance.
    if (currentMapMode == 0)
        currentMapMode = UserDefaults::shared().getInt(mapModeKey(), MAP_MODE_NORMAL);
    return currentMapMode;
}

void GameStatic::setCurrentMapMode(int mode)
{
    saveInt(mapModeKey(), mode);
    currentMapMode = mode;
}

int GameStatic::getUserCurPhoto() const
{
    // 0 means that nothing was chosen here, and the photo in `userData` applies.
    const int chosen = UserDefaults::shared().getInt(PHOTO_KEY);
    return chosen != 0 ? chosen : GameModel::shared()->userData["user_photo"].asInt();
}

void GameStatic::setUserCurPhoto(int photoId)
{
    saveInt(PHOTO_KEY, photoId);
    // Posted after saving, so that a listener calling `getUserCurPhoto` gets the new photo.
    ZrMessageManager::shared()->postMessage(MSG_PHOTO_CHANGED);
}

void GameStatic::setShowAct(bool show)
{
    saveBool(SHOW_ACT_KEY, show);
    showAct = show;
}

void GameStatic::setAnnShowed(bool showed)
{
    saveBool(ANN_SHOWED_KEY, showed);
    annShowed = showed;
}

bool GameStatic::clickShowTips(int mapId) const
{
    return UserDefaults::shared().getBool(clickTipKey(mapId));
}

void GameStatic::setClickShowTips(int mapId, bool clicked)
{
    saveBool(clickTipKey(mapId), clicked);
}

std::string GameStatic::getCurrentMapModeLable()
{
    return labelOf(getCurrentMapMode(), MAP_MODE_LABELS, "Unkown Mode");
}

std::string GameStatic::getMasterNameForEvent(int element)
{
    return labelOf(element, MASTER_LABELS, "Unkown Master Name");
}

std::string GameStatic::getDiceNameForEvent(int element)
{
    return labelOf(element, DICE_LABELS, "Unkown Dice Name");
}

std::string GameStatic::getAdsPositionName(const std::string& positionId) const
{
    // An id without a description gives an empty text.
    return adsPositionNames[positionId].asString();
}

} // namespace pipwall
