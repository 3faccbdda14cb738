#pragma once

#include <string>

namespace pipwall {

/// Where everything of one player is kept. Downloads have a folder of their own, so that none can replace the rest.
class HomeFolder {
public:
    /// "pipwall" in the user's data folder. Throws std::runtime_error if the environment names none.
    static std::string defaultPath();

    explicit HomeFolder(std::string path) : _path(std::move(path)) {}

    std::string settingsFile() const { return _path + "/settings.json"; }
    std::string preferencesFile() const { return _path + "/preferences.json"; }
    std::string accountFile() const { return _path + "/account"; }
    std::string savesFolder() const { return _path + "/saves"; }
    std::string downloadsFolder() const { return _path + "/downloads"; }

    /// Creates the folder if need be, and points the engine's writable path and user defaults into it.
    /// Throws std::runtime_error if it cannot be written.
    void open() const;

    /// The platform account of whoever plays here, made up on the first call. Throws std::runtime_error if it can
    /// be neither read nor kept.
    std::string accountId() const;

private:
    std::string _path;
};

} // namespace pipwall
