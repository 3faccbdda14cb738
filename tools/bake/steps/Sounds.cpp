/*
 * Plans one job for each score found under sounds. Scores are read while planning, but synthesis
 * and encoding wait for the job.
 */
#include "bake/steps/Steps.h"

#include "bake/core/Text.h"
#include "bake/sound/ScoreReader.h"
#include "bake/sound/SoundFiles.h"

namespace pipwall::bake {

void planSounds(const Path& content, Jobs& jobs)
{
    const Path kitFile = content / "sounds/instruments.score";
    const std::string kitText = std::filesystem::exists(kitFile) ? readFile(kitFile) : "";
    Instruments kit;
    readScores(kitText, kitFile, kit);

    for (const Path& file : listFiles(content / "sounds")) {
        const std::string text = readFile(file);
        // A fresh copy for each file, so that instruments defined in one are not seen by the next.
        Instruments instruments = kit;
        for (const Score& score : readScores(text, file, instruments)) {
            const std::string name = "sound/" + score.name + (score.isMusic() ? ".mp3" : ".wav");
            // The kit's text counts as input, so changing it bakes every sound again.
            jobs.push_back(
                {.name = name, .place = file, .inputs = contentHash(kitText + text), .run = [=](const auto&) {
                     const auto encode = score.isMusic() ? encodeMp3 : encodeWav;
                     return std::vector<Output>{{name, encode(synthesise(score))}};
                 }});
        }
    }
}

} // namespace pipwall::bake
