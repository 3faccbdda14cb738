#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace pipwall {

inline constexpr char SHIPPED_SETTINGS_FILE[] = "settings.json";

/// What differs from one installation to the next. The host fills it in before the application is launched.
struct Settings {
    static Settings& shared();

    /// Lays the members of a settings document over the current values; what it leaves out stays as it is.
    /// Throws std::runtime_error with one line that names the offending key.
    void merge(const std::string& json);
    /// The same from a file, which the line then names too.
    void mergeFile(const std::string& path);

    /// Points all three endpoints at one HTTP base.
    void useServer(const std::string& base);

    std::string appVersion;

    /// HTTP bases, each ending in "/". Empty leaves the choice to the host.
    std::string packageConfigBase;
    std::string gameServerBase;
    std::string resourceStoreBase;

    /// Most significant word first.
    std::array<std::uint32_t, 4> textureKey{};

    /// The ad network's position id for each role, by the role's name in the settings document ("fullPs").
    std::map<std::string, std::string> adPositions;
};

} // namespace pipwall
