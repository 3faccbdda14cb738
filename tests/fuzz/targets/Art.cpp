/*
 * Loads sprite sheets and skeletons from fuzzed files and draws what comes out, so that bad values
 * are met in rendering too. A run puts the input in place of its asset and then loads that asset
 * by name. A sheet has a sprite drawn for each of its frames. A skeleton goes through its
 * animations, then its skins, then its slots.
 */
#include "engine/render/BatchingRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/ScratchAssets.h"

namespace pipwall::fuzz {
namespace {

constexpr Size WINDOW{1242, 2208};
/// Each of the longer ones is much like several of these.
constexpr std::size_t MAX_SKELETON_SEED_SIZE = 12000;
// From the start of an animation these reach about 0.017, 0.217 and 1.717 seconds. The first lies
// within the mix time of 0.1 and the second beyond it.
constexpr float STEP_SECONDS[] = {1.0f / 60, 0.2f, 1.5f};

void draw(Node& node)
{
    BatchingRenderer renderer;
    renderer.beginFrame(WINDOW, {Vec2(), WINDOW}, WINDOW);
    node.setPosition(WINDOW.center());
    node.visit(renderer, Transform());
}

class Sheets final : public Target {
public:
    std::vector<Input> seeds() override { return _assets.inputs("TP/", ".plist"); }

    void run(const Input& input) override
    {
        _assets.substitute(input);
        for (const auto& [name, frame] : loadSheet(input.name)) {
            Sprite* sprite = Sprite::createWithFrame(frame);
            sprite->setTextureWidth(frame.size().width / 2);
            draw(*sprite);
        }
        // The sprites are left to the autorelease pool, which would otherwise grow with the runs.
        AutoreleasePool::drain();
    }

private:
    ScratchAssets _assets;
};

/// A skeleton and its atlas, played through all its animations and skins.
class Skeletons final : public Target {
public:
    std::vector<Input> seeds() override
    {
        std::vector<Input> seeds = _assets.inputs("", ".json");
        std::erase_if(seeds, [](const Input& file) {
            return file.bytes.size() > MAX_SKELETON_SEED_SIZE || file.bytes.find("\"bones\"") == std::string::npos;
        });
        // This is the first by name, as the inputs come sorted. There has to be at least one,
        // since front needs a list that isn't empty.
        seeds.push_back(_assets.inputs("", ".atlas").front());
        return seeds;
    }

    void run(const Input& input) override
    {
        _assets.substitute(input);
        // A skeleton and its atlas share the stem, a.json and a.atlas both giving a, so either
        // kind of input loads the pair.
        const auto data = SkeletonData::load(std::filesystem::path(input.name).stem(), 1);
        const RefPtr<SkeletonNode> node = makeRef<SkeletonNode>(data);
        node->setMixDuration(0.1f);
        for (const auto& [name, animation] : data->animations) {
            // Track 0 loops the animation while track 1 plays it once, so two tracks are at work
            // together.
            node->setAnimation(0, name, true);
            node->addAnimation(1, name, false);
            play(*node);
        }
        node->setToSetupPose();
        for (const auto& [name, skin] : data->skins) {
            node->setSkin(name);
            node->getLocalBounds();
        }
        for (const SkeletonData::Slot& slot : data->slots)
            node->getSlotCorner(slot.name);
    }

private:
    static void play(SkeletonNode& node)
    {
        for (const float seconds : STEP_SECONDS) {
            node.update(seconds);
            draw(node);
        }
    }

    ScratchAssets _assets;
};

} // namespace

std::unique_ptr<Target> makeSheetsTarget()
{
    return std::make_unique<Sheets>();
}

std::unique_ptr<Target> makeSkeletonsTarget()
{
    return std::make_unique<Skeletons>();
}

} // namespace pipwall::fuzz
