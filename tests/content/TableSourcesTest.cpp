/*
 * Damages a fresh copy of the source tables in one place at a time and expects the baking to throw
 * a runtime_error that names the file and the reason. Each slip is a text replacement in a
 * temporary folder, so the real sources stay as they are.
 */
#include "bake/tables/Tables.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pipwall::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Slip {
    const char* file;
    std::string right;
    const char* wrong;
    const char* reason;
};

void applySlip(const fs::path& folder, const Slip& slip)
{
    std::stringstream buffer;
    buffer << std::ifstream(folder / slip.file).rdbuf();
    std::string text = buffer.str();
    // Only the first match is replaced. If the text is no longer in the file, find gives npos and
    // replace throws, so an outdated slip cannot pass unnoticed.
    std::ofstream(folder / slip.file) << text.replace(text.find(slip.right), slip.right.size(), slip.wrong);
}

TEST(TableSources, ASlipIsReportedWithItsFileAndReason)
{
    const Slip slips[] = {
        {"tips.jsonc", R"("2":)", R"("1":)", "Duplicate key"},
        {"levels.jsonc", "maxLevel", "maxLvl", R"("maxLevel" is missing)"},
        {"dice.jsonc", R"("bulletScale": [)", R"("bulletScale": [1, )", "must be a list of 6"},
        {"monsterSkill.jsonc", "@2", "@7", "no whole number to fill"},
        {"campaign.jsonc", "400002", "400099", "there is no monster 400099"},
        {"campaign.jsonc", R"("hpGrowth": )", R"("hpGrowth": 9)", "out of range"},
    };
    const fs::path folder = fs::temp_directory_path() / ("pipwall-tables-" + std::to_string(getpid()));
    for (const Slip& slip : slips) {
        fs::copy(SOURCE_DIR "/content/tables", folder);
        applySlip(folder, slip);
        EXPECT_THAT([&] { bake::bakeTables(folder); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(slip.file), HasSubstr(slip.reason))));
        // The copy does not overwrite existing files, so the folder has to go before the next
        // slip.
        fs::remove_all(folder);
    }
}

} // namespace
} // namespace pipwall::test
