#pragma once

#include "framework/platform/Vibration.h"

#include <string>

// The game's own commands to and from the platform. `vibrateShot` is one of them.
namespace pipwall {

/// Takes a command from the platform, on any thread. A change of the network state holds at once; everything else is
/// handled on the engine's thread, one command a frame.
void receiveJavaCall(const std::string& command, const std::string& parameter);

/// A long vibration, if the player wants it.
void sysTermVibrate();

void showRewardAds(const std::string& parameter);
void showInterstitialAds();
void JtOpenUrl(const std::string& address);
void flurryRecord(const std::string& event, const std::string& parameters);
void marketDetail();

} // namespace pipwall
