/*
 * Holds the current graphics device, at first the null device. Installing another destroys the one
 * before, so references from current() should not be kept.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/Immortal.h"

namespace pipwall {

namespace {

struct Installed {
    std::unique_ptr<GraphicsDevice> device = std::make_unique<GraphicsDevice>();
};

} // namespace

GraphicsDevice& GraphicsDevice::current()
{
    return *immortal<Installed>().device;
}

void GraphicsDevice::install(std::unique_ptr<GraphicsDevice> device)
{
    immortal<Installed>().device = device ? std::move(device) : std::make_unique<GraphicsDevice>();
}

} // namespace pipwall
