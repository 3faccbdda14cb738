/*
 * Stores how to make a picture, and on destruction has the device drop what it keeps for it.
 */
#include "engine/render/Texture.h"

#include "engine/render/GraphicsDevice.h"

namespace pipwall {

Texture::Texture(Size size, std::function<Image()> source, Filter filter)
    : _size(size), _source(std::move(source)), _filter(filter)
{
}

Texture::~Texture()
{
    GraphicsDevice::current().forget(*this);
}

} // namespace pipwall
