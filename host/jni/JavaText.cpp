/*
 * Converts text between Java's UTF-16 and the engine's UTF-8 by way of a sequence of whole code
 * points. Codes from U+10000 up take two UTF-16 units, which fromJava joins and toJava splits with
 * the same constants.
 */
#include "JavaText.h"

#include "engine/text/Utf8.h"

#include <vector>

namespace pipwall {
namespace {

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_RANGE = 0x400;
constexpr char32_t FIRST_PAIRED_CODE = 0x10000;
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isSurrogate(char32_t unit, char32_t kind)
{
    return unit >= kind && unit < kind + SURROGATE_RANGE;
}

} // namespace

std::string fromJava(JNIEnv& env, jstring text)
{
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty())
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string codes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // For the units D83D DE00 this adds 0x3D * 0x400 and 0x200 to 0x10000, which gives
        // U+1F600. The increment skips the second half; a half without its partner becomes U+FFFD
        // in the other branch.
        if (isSurrogate(unit, HIGH_SURROGATE) && i + 1 < units.size() && isSurrogate(units[i + 1], LOW_SURROGATE))
            codes += FIRST_PAIRED_CODE + (unit - HIGH_SURROGATE) * SURROGATE_RANGE + (units[++i] - LOW_SURROGATE);
        else
            codes += isSurrogate(unit, HIGH_SURROGATE) || isSurrogate(unit, LOW_SURROGATE) ? REPLACEMENT : unit;
    }
    return encodeUtf8(codes);
}

jstring toJava(JNIEnv& env, const std::string& text)
{
    std::vector<jchar> units;
    for (const char32_t code : decodeUtf8(text)) {
        if (code < FIRST_PAIRED_CODE) {
            units.push_back(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and so into D83D
            // DE00.
            units.push_back(HIGH_SURROGATE + (code - FIRST_PAIRED_CODE) / SURROGATE_RANGE);
            units.push_back(LOW_SURROGATE + (code - FIRST_PAIRED_CODE) % SURROGATE_RANGE);
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace pipwall
