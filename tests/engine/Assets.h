#pragma once

#include "engine/files/Files.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace pipwall {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};

/// The game's text font, where its package puts it.
inline const std::string FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// An empty folder in place of the packaged assets, for a test to fill.
class Assets {
public:
    Assets()
    {
        std::filesystem::create_directories(folder);
        Files::shared().setPackagePath(folder);
    }
    ~Assets() { std::filesystem::remove_all(folder); }

    void add(const std::string& name, std::string_view bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        ASSERT_TRUE(writeFileAtomically(folder + name, bytes));
    }
    void add(const std::string& name, const Image& image) const { ASSERT_TRUE(image.save(folder + name)); }

    /// "sheet.plist", of the frames "all" (40 x 40: red, green above blue, white), "red" and "green" (20 x 20).
    void addSheet() const
    {
        constexpr Pixel QUARTERS[2][2] = {{RED, GREEN}, {BLUE, WHITE}};
        Image page({40, 40});
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                page.at(x, y) = QUARTERS[y / 20][x / 20];
        }
        add("page.png", page);
        add("sheet.plist", R"(<sheet><page texture="page.png">
            <frame name="all" x="0" y="0" width="40" height="40"/>
            <frame name="red" x="0" y="0" width="20" height="20"/>
            <frame name="green" x="20" y="0" width="20" height="20"/></page></sheet>)");
    }

    const std::string folder = testing::TempDir() + "pipwall-assets-" + std::to_string(getpid()) + "/";
};

} // namespace pipwall
