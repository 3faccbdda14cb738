/*
 * Sends named commands through `cpCallJavaSimple` and turns the text answers into C++ values. An
 * empty answer makes the Wi-Fi flag false and the up time 0.
 */
#include "framework/platform/ZrDevice.h"

#include "framework/core/ZrString.h"
#include "framework/platform/JavaBridge.h"

#include <cstdlib>

namespace pipwall {

std::string ZrGetDeviceID()
{
    // An empty answer leaves just the prefix, so the result is never empty but need not tell
    // devices apart.
    return "android_" + cpCallJavaSimple("GetSystemInfo", "device_id");
}

std::string ZrGetDeviceIDLegally()
{
    return ZrGetDeviceID();
}

std::string ZrGetCurrentVersion()
{
    return cpCallJavaSimple("GetSystemInfo", "version_name");
}

bool ZrGetIsUsingWifi()
{
    return cpCallJavaSimple("IsUsingWifi") == "1";
}

unsigned ZrGetSystemUpTime()
{
    return static_cast<unsigned>(std::strtoul(cpCallJavaSimple("GetSystemBootTime").c_str(), nullptr, 10));
}

bool ZrGetIsRetina()
{
    return false;
}

// The cut is made in bytes, so `byteCount` must not end inside a multi-byte UTF-8 character. A
// count beyond the end takes the whole text.
float ZrMeasureStringWidth(const std::string& text, std::size_t byteCount, const std::string& fontName, int fontSize)
{
    const std::string fields =
        text.substr(0, byteCount) + JAVA_FIELD_SEPARATOR + fontName + JAVA_FIELD_SEPARATOR + std::to_string(fontSize);
    return static_cast<float>(ZrLeadingInteger(cpCallJavaSimple("MeasureStringWidth", fields)));
}

void ZrOpenUrl(const std::string& address)
{
    cpCallJavaSimple("OpenUrl", address);
}

void makeScreenEdge(int a, int b)
{
    cpCallJavaSimple("makeScreenEdge", ZrFormat("%d%s%d", a, JAVA_FIELD_SEPARATOR, b));
}

void toSystemSettings() {}

} // namespace pipwall
