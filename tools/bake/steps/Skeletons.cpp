/*
 * Plans one job for each skeleton, which packs its images into an atlas and writes the skeleton's
 * JSON with the boxes of those images. Frames are named by their index, "0", "1" and so on, in the
 * order of skeleton.drawings.
 */
#include "bake/steps/Steps.h"

#include "bake/core/Parallel.h"
#include "bake/skeleton/SkeletonWriter.h"

namespace pipwall::bake {
namespace {

std::vector<Output> skeletonOutputs(const Skeleton& skeleton, const std::vector<Image>& images)
{
    std::vector<std::string> frames;
    std::vector<Box> boxes;
    for (const Image& image : images) {
        frames.push_back(std::to_string(frames.size()));
        boxes.push_back(image.box);
    }
    std::vector<Output> outputs = sheetOutputs(skeleton.name + ".atlas", "skeletons/" + skeleton.name, frames, images);
    outputs.push_back({skeleton.name + ".json", writeSkeleton(skeleton, boxes)});
    return outputs;
}

Job skeletonJob(const Skeleton& skeleton)
{
    // The real boxes are known only once the drawings are rendered, so empty ones stand in for
    // them in the inputs.
    const std::string withoutBoxes = writeSkeleton(skeleton, std::vector<Box>(skeleton.drawings.size()));
    return {skeleton.name + ".json", skeleton.place, withoutBoxes, skeleton.drawings,
            [skeleton](const std::vector<Image>& images) { return skeletonOutputs(skeleton, images); }};
}

} // namespace

void planSkeletons(const Art& art, Jobs& jobs)
{
    // All slots exist before the threads start, so each writes only its own element and the vector
    // never moves under them.
    const size_t first = jobs.size();
    jobs.resize(first + art.skeletons.size());
    parallelFor(art.skeletons.size(), [&](size_t i) { jobs[first + i] = skeletonJob(art.skeletons[i]); });
}

} // namespace pipwall::bake
