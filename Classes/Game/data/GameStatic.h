#pragma once

#include "Game/data/GameEnums.h"
#include "Game/data/JsonTree.h"
#include "Game/data/Tip.h"

#include <string>
#include <vector>

namespace pipwall {

class ZrOutputStream;

/// The game's rules and content (the JSON tables), the device's preferences and the preload lists. Engine thread only.
/// An instance lives from one return to the login state until the next, and so do the views of its rows.
class GameStatic {
public:
    using NameList = std::vector<std::string>;

    static GameStatic* shared();
    /// Drops the instance and what its preload lists name. The next `shared` starts empty.
    static void destroyShared();

    GameStatic();
    GameStatic(const GameStatic&) = delete;
    GameStatic& operator=(const GameStatic&) = delete;

    // Tables (GameStatic.cpp)

    /// Loads the tables that the login needs, once per configuration check.
    void designLoadOver();
    /// Loads all the others.
    void loadConfigs();
    void loadPackageConfig(std::string_view text) { packageConfig.parse(text); }
    /// A file that is missing or is not JSON leaves the table null.
    static void parseStaticJson(JsonTree& table, const std::string& path);

    /// "NO_TIP" for an id that the table lacks. `tipText` is the short way, and fills placeholders.
    std::string getTipByID(Tip id) const;
    int getFirstMapId() const { return configCfg["firstMapId"].asInt(); }

    // An id that its table lacks is added to it with a null row.
    JsonView getMapCfg(int mapId) { return mapCfg.edit(mapId); }
    JsonView getMonsterCfg(int monsterId) { return monsterCfg.edit(monsterId); }
    JsonView getMagicianCfg(int masterIndex) { return magicianCfg.edit(masterIndex); }
    JsonView getMonsterSkillCfg(int skillId) { return monsterSkillCfg.edit(skillId); }
    JsonView getItemCfg(int itemIndex) { return itemCfg.edit(itemIndex); }
    JsonView getDiceCfg(int element, int pips);
    /// The map's waves in the current map mode, or those of the gold battle while one is on.
    JsonView getMapWaveCfg(int mapId);

    static bool sortByIntString(const std::string& first, const std::string& second);
    /// Appends a list (null counts as an empty one), a signed integer or a text in its wire form. Any other kind
    /// writes nothing, an unsigned integer included.
    static void decodeJsonToSteam(JsonView value, ZrOutputStream& stream);

    JsonTree packageConfig;
    JsonTree tipsCfg;
    JsonTree configCfg;
    JsonTree diceCfg;
    JsonTree magicianCfg;
    JsonTree mapCfg;
    JsonTree monsterCfg;
    JsonTree mapWaveCfg;
    JsonTree mapWaveHardCfg;
    JsonTree mapWaveNightMareCfg;
    JsonTree mapWaveSpecialCfg;
    JsonTree itemCfg;
    JsonTree monsterSkillCfg;
    JsonTree magicianExpCfg;
    JsonTree diceExpCfg;
    JsonTree achievementCfg;
    JsonTree basicAchieveCfg;      ///< the rows of group 1, by ascending type
    JsonTree functionalAchieveCfg; ///< the rows of group 2, by ascending type
    JsonTree photoCfg;
    JsonTree tutorialCfg;
    JsonTree randNameCfg;
    JsonTree talentCfg;
    JsonTree equipmentCfg;
    JsonTree equipIndexReflex; ///< [slot - 1][quality - 1]: equipment config id
    JsonTree battleBuffCfg;

    // What the screens share until the next login

    int getCurrentMapId() const { return _currentMapId; }
    void setCurrentMapId(int mapId) { _currentMapId = mapId; }
    int getSpecialBattleMode() const { return _specialBattleMode; }
    void setSpecialBattleMode(int mode) { _specialBattleMode = mode; }
    bool getIsInIpv6() const { return _isInIpv6; }
    void setIsInIpv6(bool inIpv6) { _isInIpv6 = inIpv6; }
    bool getIsDesignNew() const { return _isDesignNew; }
    void setIsDesignNew(bool loaded) { _isDesignNew = loaded; }
    bool getIsShakeOn() const { return _isShakeOn; }
    void setIsShakeOn(bool on) { _isShakeOn = on; }
    bool getIsHardModeFirstOpen() const { return _isHardModeFirstOpen; }
    void setIsHardModeFirstOpen(bool justOpened) { _isHardModeFirstOpen = justOpened; }
    bool getIsNightMareModeFirstOpen() const { return _isNightMareModeFirstOpen; }
    void setIsNightMareModeFirstOpen(bool justOpened) { _isNightMareModeFirstOpen = justOpened; }
    bool getActShowed() const { return _actShowed; }
    void setActShowed(bool showed) { _actShowed = showed; }

    // Preferences that survive a restart, and labels (GameStaticPreferences.cpp)

    /// The user default behind `getIsShakeOn`; the settings popup writes it.
    static constexpr const char* SHAKE_ON_KEY = "is_shake_on";

    /// Kept per user.
    int getCurrentMapMode();
    void setCurrentMapMode(int mode);
    /// The avatar chosen on this device, else the one that the server holds.
    int getUserCurPhoto() const;
    void setUserCurPhoto(int photoId);
    void setShowAct(bool show);
    void setAnnShowed(bool showed);
    /// Whether the map's info button has been pressed.
    bool clickShowTips(int mapId) const;
    void setClickShowTips(int mapId, bool clicked);

    std::string getCurrentMapModeLable();
    static std::string getMasterNameForEvent(int element);
    static std::string getDiceNameForEvent(int element);
    std::string getAdsPositionName(const std::string& positionId) const;

    bool showAct = true;       ///< the activity popup opens on entering the home screen
    bool annShowed = false;    ///< the announcement has been shown on this device
    JsonTree adsPositionNames; ///< by position id: its description

    // Skeletons and sounds for the loading screens to preload (GameStaticPreload.cpp). All lists but the common one
    // are built once and then kept until they are removed.

    const NameList& getCommonSpinesToCache();
    const NameList& getMainLayerSpinesToCache();
    const NameList& getBattleSpinesToCache(int mapId);
    const NameList& getBattleEffectToLoad();
    void removeCommonSpinesCache();
    void removeMainLayerSpinesCache();
    void removeBattleLayerSpine();
    void removeBattleEffect();
    /// Forgets the lists and leaves the caches as they are.
    void cleanSpinesToCache();

private:
    void splitAchievement();
    void setEquipIndexReflex();
    void addMonsterSpinesToCache(int monsterId, std::vector<int> summoners = {});

    int _currentMapId = 0;
    int _specialBattleMode = SPECIAL_BATTLE_MODE_NONE;
    bool _isInIpv6 = false;
    bool _isDesignNew = false;
    bool _isShakeOn = true;
    bool _isHardModeFirstOpen = false;
    bool _isNightMareModeFirstOpen = false;
    bool _actShowed = false;
    int currentMapMode = 0; ///< 0 until it has been read

    NameList commonSpinesToCache;
    NameList mainLayerSpinesToCache;
    NameList battleSpinesToCache;
    NameList battleEffectToLoad;
};

/// A constant of "json/config.json": `gameConfig("psMax").asInt()`.
inline JsonView gameConfig(std::string_view key)
{
    return GameStatic::shared()->configCfg[key];
}

} // namespace pipwall
