/*
 * Gives a test its own files and platform. Constructing a `Sandbox` makes a unique temporary
 * folder, points the shared `Files` at two paths inside it and installs a bridge that answers
 * platform commands; destroying it deletes the folder. The paths and the bridge are global, so the
 * latest `Sandbox` decides them.
 */
#pragma once

#include "engine/files/Files.h"
#include "framework/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace pipwall {

using PlatformAnswer = std::function<std::string(const std::string& command, const std::string& parameter)>;

/// Has `answer` play the platform's part.
inline void answerCommands(PlatformAnswer answer)
{
    // Owns the answer, since the bridge lives on after the call that installs it.
    struct Bridge : JavaBridge {
        explicit Bridge(PlatformAnswer answer) : answer(std::move(answer)) {}
        std::string callStatic(const std::string&, const std::string&, const std::string& command,
                               const std::string& parameter) override
        {
            return answer(command, parameter);
        }
        PlatformAnswer answer;
    };
    JavaBridge::install(std::make_unique<Bridge>(std::move(answer)));
}

/// An empty package and an empty writable path in a temporary folder, and a platform that can make directories.
class Sandbox {
public:
    Sandbox() : _root(testing::TempDir() + "pipwall-XXXXXX")
    {
        // `mkdtemp` replaces the six X in place, so the paths below can be built only after it.
        EXPECT_TRUE(mkdtemp(_root.data()));
        Files::shared().setPackagePath(_root + "/package");
        Files::shared().setWritablePath(_root + "/writable");
        answerCommands([](const std::string& command, const std::string& path) {
            std::error_code error;
            // Says "true" only if a folder was made: one that already exists, an error or another
            // command gives "false".
            return command == "MKDir" && std::filesystem::create_directories(path, error) ? "true" : "false";
        });
    }
    ~Sandbox() { std::filesystem::remove_all(_root); }

    /// The path of "package/..." or "writable/...", whose folder is made.
    std::string place(const std::string& name) const
    {
        const std::filesystem::path path = _root + '/' + name;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        EXPECT_TRUE(writeFileAtomically(place(name), bytes));
    }
    std::optional<std::string> read(const std::string& name) const { return readFile(_root + '/' + name); }

private:
    std::string _root;
};

} // namespace pipwall
