#pragma once

#include <cstddef>
#include <string>

namespace pipwall {

std::string ZrGetDeviceID();
std::string ZrGetDeviceIDLegally();
/// The app's version name, "major.minor.patch".
std::string ZrGetCurrentVersion();
bool ZrGetIsUsingWifi();
unsigned ZrGetSystemUpTime();
bool ZrGetIsRetina();

/// The width of the text's first `byteCount` bytes.
float ZrMeasureStringWidth(const std::string& text, std::size_t byteCount, const std::string& fontName, int fontSize);

void ZrOpenUrl(const std::string& address);
void makeScreenEdge(int a, int b);
/// The platform offers no way there, so this does nothing.
void toSystemSettings();

} // namespace pipwall
