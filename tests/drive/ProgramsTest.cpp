// The driver and the game as programs: their options, their answers and their exit codes.
#include "engine/files/Files.h"
#include "engine/files/JsonObject.h"
#include "engine/render/Image.h"
#include "tools/drive/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pipwall {
namespace {

class Programs : public testing::Test {
protected:
    /// Returns the exit code.
    int run(const std::string& command, const std::string& input = "")
    {
        // The input goes through a file, so by default the program meets the end of its input at
        // once.
        writeFileAtomically(file("in"), input);
        // The shell changes into the temporary folder first, so the relative data home and the
        // files out and err stay inside it, and each run overwrites the last one's output.
        // Unsetting the display variables keeps a desktop session from changing the result.
        const int status = std::system(
            ("cd " + folder.path() + " && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && " + "XDG_DATA_HOME=data " +
             Files::shared().packagePath() + "../bin/" + command + " <in >out 2>err")
                .c_str());
        // The exit code is valid only after a normal exit; a shell killed by a signal gives -1,
        // which passes neither a check for 0 nor one for more than 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> linesOf(const std::string& name) const
    {
        std::vector<std::string> lines;
        // The file must exist, so run has to come first.
        std::istringstream text(*readFile(file(name)));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    TemporaryFolder folder;
};

TEST_F(Programs, TheDriverAnswersEveryLineAndSurvivesBadOnes)
{
    // The flag is the expected "ok". A blank line gets an answer too, and the last step shows that
    // the driver still works after the bad lines.
    const std::pair<std::string, bool> script[] = {
        {"step 30", true},        {"nodes", true},        {"state", true},      {"shot a b.png", true},
        {"tap 1.5 2\r", true},    {"drag 1 2 3 4", true}, {"clock 60", true},   {"step -1", false},
        {"step 1 2", false},      {"tap 1", false},       {"tap nan 1", false}, {"type nobody", false},
        {"shot no/x.png", false}, {"dance", false},       {"", false},          {"step 0", true},
    };
    std::string input;
    for (const auto& [line, ok] : script)
        input += line + "\n";
    ASSERT_EQ(run("pipwall-drive --no-draw --size 270x480", input), 0) << *readFile(file("err"));

    const std::vector<std::string> answers = linesOf("out");
    // The answers are matched to the script by position, so a count that differs would make the
    // loop compare the wrong pairs.
    ASSERT_EQ(answers.size(), std::size(script));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Json::Value answer = parseJsonObject(answers[i]);
        EXPECT_EQ(answer["ok"], script[i].second) << script[i].first;
        EXPECT_EQ(answer["error"].isString(), !script[i].second) << script[i].first;
    }
    EXPECT_THAT(answers[1], testing::HasSubstr(R"("class":"Sprite","image":"logo.png","rect":[)"));
    EXPECT_THAT(parseJsonObject(answers[2]).getMemberNames(),
                testing::IsSupersetOf({"gameState", "tutStep", "tutOver", "userData", "missing", "messageBoxes"}));
    EXPECT_EQ(Image::measure(*readFile(file("a b.png"))), (PixelSize{270, 480}));
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine)
{
    // The last case fails because run writes "in" as a plain file, so no folder can be made below
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"pipwall", "no display"},
        {"pipwall --size 540", "--size"},
        {"pipwall --size 0x0", "--size"},
        {"pipwall --seed 1", "--seed"},
        {"pipwall-drive --server example.org", "--server"},
        {"pipwall-drive --no-draw --home in/home", "home folder"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_GT(run(command), 0) << command;
        EXPECT_THAT(linesOf("err"), testing::ElementsAre(testing::HasSubstr(reason))) << command;
    }
    EXPECT_EQ(run("pipwall --help"), 0);
}

} // namespace
} // namespace pipwall
