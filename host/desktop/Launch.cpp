#include "host/desktop/Launch.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "host/desktop/HomeFolder.h"
#include "host/desktop/HostOptions.h"

#include <algorithm>

namespace pipwall {

namespace {

/// Height over width: the screens need the first, and the backgrounds reach to the second.
constexpr float SQUATTEST_PHONE = 2208.f / 1242;
constexpr float TALLEST_PHONE = 2688.f / 1242;

} // namespace

std::unique_ptr<GameSession> launchGame(const HostOptions& options, Size frameSize)
{
    HomeFolder(options.home).open();
    if (options.seed)
        Random::seed(*options.seed);

    const float shape = std::clamp(frameSize.height / frameSize.width, SQUATTEST_PHONE, TALLEST_PHONE);
    Director::shared().setFrameSize({frameSize.width, frameSize.width * shape});
    auto session = std::make_unique<GameSession>(options);
    Director::shared().setFrameSize(frameSize);
    return session;
}

} // namespace pipwall
