/*
 * Checks that a bake repeats only the work that a change calls for, recovers after a failure,
 * lists its files and names faulty sources. The fixture writes a small content folder with a sheet
 * of pictures, one loose picture and a skeleton. The tests then change single sources and bake
 * again. Job and drawing counts show what was redone, and content hashes show whether the result
 * is right.
 */
#include "Workshop.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"

#include <json/value.h>

namespace pipwall::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class BakerTest : public Workshop {
protected:
    // The twenty dots are 21 to 40 wide and share the common sheet with the badge. Only the badge
    // uses the kit template, so a change to the kit concerns one drawing of many.
    BakerTest()
    {
        writeKit("#f00");
        writeArt("art/sheets/common/dots.xml", R"(
            <picture for="i: 1..20" name="dot{i}.png" size="{20 + i} 30"><circle r="{i}" fill="#00f"/></picture>
            <picture name="badge.png" size="40 40"><badge/></picture>)");
        writeArt("art/files/sky.xml", R"(<picture name="sky.jpg" size="80 80"><circle r="50" fill="#0ff"/></picture>)");
        writeSkeleton("30");
    }

    void writeKit(const std::string& color)
    {
        writeArt("art/kit/badge.xml", "<template name='badge'><circle r='9' fill='ball(" + color + ")'/></template>");
    }

    void writeSkeleton(const std::string& angle)
    {
        writeArt("skeletons/top.xml", "<skeleton name='top'><part name='a'><circle r='20'/></part>"
                                      "<anim name='spin' time='1'>a turn 0, " +
                                          angle + "</anim></skeleton>");
    }

    // Names are relative to the assets folder, so that bakes into different folders can be
    // compared.
    std::map<std::string, std::string> assetHashes() const
    {
        std::map<std::string, std::string> hashes;
        for (const Path& file : listFiles(folders.assets))
            hashes[file.lexically_relative(folders.assets)] = contentHash(readFile(file));
        return hashes;
    }

    void expectWork(size_t jobs, size_t drawings)
    {
        const BakeReport report = run();
        EXPECT_EQ(report.jobsRun, jobs);
        EXPECT_EQ(report.drawingsRendered, drawings);
    }
};

// A new kit colour redraws the badge and packs its sheet again: one job, one drawing. A new angle,
// or a lost sheet page, costs a job but no drawing. With the sky's source gone there is nothing to
// run, yet its output has to go too, or the comparison with the fresh bake would fail.
TEST_F(BakerTest, RedoesOnlyWhatChangedAndEndsWhereAFreshBakeDoes)
{
    run();
    expectWork(0, 0);
    writeKit("#0f0");
    expectWork(1, 1);
    writeSkeleton("60");
    expectWork(1, 0);
    std::filesystem::remove(folders.assets / "TP/common_0.png");
    expectWork(1, 0);
    std::filesystem::remove(folders.content / "art/files/sky.xml");
    expectWork(0, 0);

    const auto stepByStep = assetHashes();
    // The suffix names sibling folders that do not exist yet. The cache needs one as well, or the
    // second bake would reuse earlier results.
    folders.assets += "-fresh";
    folders.cache += "-fresh";
    run();
    EXPECT_EQ(assetHashes(), stepByStep);
}

// The failing run may already have written the skeleton with angle 60. If the record of the first
// run still counted as valid, going back to 30 would look like no change and the wrong file would
// stay.
TEST_F(BakerTest, AFailedBakeDoesNotVouchForWhatItWrote)
{
    run();
    const auto original = assetHashes();
    writeSkeleton("60");
    // An unclosed brace is not valid JSON, so this bake has to stop with an error.
    write("server/boxes.json", "{");
    EXPECT_THROW(run(), SourceError);

    writeSkeleton("30");
    std::filesystem::remove(folders.content / "server/boxes.json");
    run();
    EXPECT_EQ(assetHashes(), original);
}

TEST_F(BakerTest, TheResourceListTagsEveryOtherFile)
{
    run();
    const Json::Value list = parseJson(readFile(folders.assets / "resource_client.lst"));
    auto files = assetHashes();
    files.erase("resource_client.lst");
    EXPECT_GT(list["resVersion"].asInt(), 0);
    // The list leaves itself out and has one entry that is not a file, resVersion, hence the one
    // extra.
    EXPECT_EQ(list.size(), files.size() + 1);
    for (const auto& [name, hash] : files) {
        EXPECT_EQ(list[name][0].asString(), hash) << name;
        EXPECT_EQ(list[name][1].asUInt64(), std::filesystem::file_size(folders.assets / name)) << name;
    }
}

TEST_F(BakerTest, ABadSourceIsNamedWithItsLineAndTheReason)
{
    const auto picture = [](const std::string& body) {
        return "<picture name='p.png' size='9 9'>" + body + "</picture>";
    };
    const auto skeleton = [](const std::string& body) {
        return "<skeleton name='s'><part name='a'><circle r='9'/></part>" + body + "</skeleton>";
    };
    // Some cases clash with what the fixture wrote: badge.png is already on the common sheet and
    // sky.jpg is already a loose file.
    const std::pair<std::string, const char*> cases[] = {
        {picture("<g>"), "mismatch"},
        {picture("<bagde/>"), "<bagde> is neither"},
        {picture("<badge size='2'/>"), "no parameter 'size'"},
        {picture("<circle r='{radius}'/>"), "'radius' is not defined"},
        {picture("<circle r='{1 / 0}'/>"), "no finite result"},
        {picture("<circle fill='dark(#12)'/>"), "not a colour"},
        {picture("<figure of='nobody'/>"), "no skeleton 'nobody'"},
        {"<template name='loop'><loop/></template>" + picture("<loop/>"), "calls itself"},
        {"<picture name='p.png' size='9'/>", "2 numbers"},
        {"<picture name='p.png' size='9 9' sheet='Common'/>", "no sheet 'Common'"},
        {"<picture name='badge.png' size='9 9' sheet='Item'/>", "already drawn"},
        {"<picture name='sky.jpg' size='9 9'/>", "already made"},
        {skeleton("<part name='b' on='c'/><part name='c' on='b'/>"), "hangs on itself"},
        {skeleton("<part name='b'><circle/></part>"), "draws nothing"},
        {skeleton("<part name='b'><figure of='s'/></part>"), "holds a figure itself"},
        {skeleton("<anim name='x' time='1'>arm turn 0, 9</anim>"), "no part 'arm'"},
        {skeleton("<anim name='x' time='1'>a turn .5: 0, .2: 9</anim>"), "must rise"},
        {skeleton("<anim name='x' time='1'>a show wink</anim>"), "no look 'wink'"},
    };
    // Each case overwrites the same file, so the error of the case before cannot be the one that
    // is caught.
    for (const auto& [source, reason] : cases) {
        writeArt("art/files/wrong.xml", source);
        EXPECT_THAT([&] { run(); },
                    testing::ThrowsMessage<SourceError>(AllOf(HasSubstr("wrong.xml:2"), HasSubstr(reason))))
            << source;
    }
}

} // namespace
} // namespace pipwall::bake
