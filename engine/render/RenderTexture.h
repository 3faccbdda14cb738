#pragma once

#include "engine/render/Sprite.h"

namespace pipwall {

/// A picture of other nodes, one pixel a point, which can be read, saved, or shown like any sprite.
class RenderTexture : public Sprite {
public:
    /// Transparent at first.
    static RenderTexture* create(int width, int height);

    /// Visits the node as if the texture were its parent, and keeps what it draws over the background.
    /// Without a graphics device there is only the background.
    void render(Node* node, Pixel background = {});

    /// Top row first.
    const Image& getImage() const { return *_image; }
    /// Writes a JPEG (".jpg") or a PNG into the writable path.
    bool saveToFile(const std::string& name) const;

private:
    void show(Image image);

    std::shared_ptr<const Image> _image;
};

} // namespace pipwall
