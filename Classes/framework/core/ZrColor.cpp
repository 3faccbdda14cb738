/*
 * Compares names exactly against a short fixed table, so case matters: "RED2" gives (255, 0, 0),
 * while "red" matches nothing and falls through to black.
 */
#include "framework/core/ZrColor.h"

#include <utility>

namespace pipwall {

Color ZrColorFromName(std::string_view name)
{
    static constexpr std::pair<std::string_view, Color> COLORS[] = {
        {"RED", {176, 0, 0}},      {"RED2", {255, 0, 0}},  {"BLUE", {0, 216, 216}}, {"ORANGE", {240, 170, 0}},
        {"YELLOW", {255, 255, 0}}, {"GREEN", {0, 255, 0}}, {"BLACK", {0, 0, 0}},    {"GRAY", {166, 166, 166}},
    };
    for (const auto& [known, color] : COLORS) {
        if (known == name)
            return color;
    }
    return COLOR_BLACK;
}

} // namespace pipwall
