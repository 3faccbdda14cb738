/*
 * Plans the game's pictures, either packed into sheets or as files of their own. checkFrames runs
 * first, so a wrong sheet or a repeated frame name stops the bake before any picture is planned.
 * Each entry of SHEETS gets one job, which gathers its pictures in the order of art.pictures; the
 * frame names and the images reach the packing in that order and are matched by index. BATCH_SHEET
 * takes a path of its own through batchOutputs, the others go through sheetOutputs.
 */
#include "bake/steps/Steps.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/image/Encoding.h"

#include <json/value.h>

#include <algorithm>

namespace pipwall::bake {
namespace {

/// The battle draws this sheet as one batch, so it has one page, which is a packed texture.
const std::string BATCH_SHEET = "BatchNodes";

const std::string SHEETS[] = {"AchieveIcons",  BATCH_SHEET, "BattleBuff", "GenerateName", "Item",
                              "Loading",       "Mail",      "MainBattle", "MainUiLayer",  "SevenDays",
                              "SpecialBattle", "common",    "equipment",  "photo"};

Job fileJob(const Picture& picture)
{
    return {picture.name, picture.drawing.place, "", {picture.drawing}, [name = picture.name](const auto& images) {
                const Image& image = images.front();
                // The extension in the picture's name picks the format: .jpg is encoded as JPEG,
                // anything else as PNG.
                return std::vector<Output>{{name, (name.ends_with(".jpg") ? encodeJpeg : encodePng)(image), image.box}};
            }};
}

std::vector<Output> batchOutputs(const std::vector<std::string>& frames, const std::vector<Image>& images,
                                 const std::string& key)
{
    const Atlas atlas(images);
    if (atlas.pages.size() > 1)
        throw std::runtime_error("its pictures must fit on one page");
    // A sheet without pictures still gets a texture, a single pixel, so that its description has a
    // page to point to.
    const Image page = atlas.pages.empty() ? Image(1, 1, {0, 0, 1, 1}, 1) : atlas.pages.front();
    const std::string texture = "TP/" + BATCH_SHEET + ".pvr.ccz";
    return {{"TP/" + BATCH_SHEET + ".plist", atlas.describe({texture}, frames)},
            {texture, encodePackedTexture(page, key), page.box}};
}

Job sheetJob(const Path& content, const Art& art, const std::string& sheet, const std::string& key)
{
    Job job{"TP/" + sheet + ".plist", content / "art/sheets" / sheet, key, {}, nullptr};
    std::vector<std::string> frames;
    for (const Picture& picture : art.pictures) {
        if (picture.sheet != sheet)
            continue;
        frames.push_back(picture.name);
        // The names are written into the sheet's description, so renaming a picture must change
        // the inputs even when its drawing stays the same.
        job.inputs += picture.name;
        job.drawings.push_back(picture.drawing);
        // Changes only the job's own copy of the drawing; the picture in art keeps its density.
        if (sheet == BATCH_SHEET)
            job.drawings.back().density = FINE_DENSITY;
    }
    // Captures copies, since the job runs after this function has returned.
    job.run = [=, name = job.name](const std::vector<Image>& images) {
        return sheet == BATCH_SHEET ? batchOutputs(frames, images, key)
                                    : sheetOutputs(name, "TP/" + sheet, frames, images);
    };
    return job;
}

/// The game looks a frame up by its name alone, so no two sheets may share one.
void checkFrames(const Art& art)
{
    std::map<std::string, std::string> places;
    for (const Picture& picture : art.pictures) {
        if (picture.sheet.empty())
            continue;
        if (std::ranges::count(SHEETS, picture.sheet) == 0)
            throw SourceError(picture.drawing.place, "the game has no sheet '" + picture.sheet + "'");
        // emplace leaves an existing entry alone, so on a repeat first still points to the earlier
        // picture, and the error can name both places.
        if (const auto [first, isNew] = places.emplace(picture.name, picture.drawing.place); !isNew)
            throw SourceError(picture.drawing.place, picture.name + " is already drawn at " + first->second);
    }
}

} // namespace

std::vector<Output> sheetOutputs(const std::string& name, const std::string& pagePrefix,
                                 const std::vector<std::string>& frames, const std::vector<Image>& images)
{
    const Atlas atlas(images);
    std::vector<Output> outputs;
    std::vector<std::string> textures;
    for (const Image& page : atlas.pages) {
        // The size is read before the name is added, so pages count from 0: "TP/Item_0.png", then
        // "TP/Item_1.png".
        textures.push_back(pagePrefix + "_" + std::to_string(textures.size()) + ".png");
        outputs.push_back({textures.back(), encodePng(page), page.box});
    }
    // Comes last because the description needs the names of all the pages.
    outputs.push_back({name, atlas.describe(textures, frames)});
    return outputs;
}

void planPictures(const Path& content, const Art& art, Jobs& jobs)
{
    checkFrames(art);
    const Path settings = content / "settings.json";
    const std::string key = blaming(settings, [&] { return parseJson(readFile(settings))["textureKey"].asString(); });
    // Sheets without pictures get a job as well.
    for (const std::string& sheet : SHEETS)
        jobs.push_back(sheetJob(content, art, sheet, key));
    for (const Picture& picture : art.pictures)
        if (picture.sheet.empty())
            jobs.push_back(fileJob(picture));
}

} // namespace pipwall::bake
