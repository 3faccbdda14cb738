/*
 * Passes key presses to registered layers through weak references, so registration keeps no layer
 * alive.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Layer.h"

namespace pipwall {

KeypadDispatcher& KeypadDispatcher::shared()
{
    return immortal<KeypadDispatcher>();
}

void KeypadDispatcher::add(Layer* layer)
{
    _layers.emplace_back(layer);
}

void KeypadDispatcher::remove(Layer* layer)
{
    // Entries whose layer has died are swept out too.
    std::erase_if(_layers, [layer](const auto& entry) { return !entry || entry.get() == layer; });
}

void KeypadDispatcher::keyPressed(Key key)
{
    // A copy, since a handler may add or remove layers; the lock keeps each layer alive through
    // its own call.
    for (const auto& entry : std::vector(_layers)) {
        const RefPtr<Layer> layer = entry.lock();
        if (!layer || !layer->isRunning())
            continue;
        if (key == Key::Back)
            layer->onBackKey();
        else
            layer->onMenuKey();
    }
}

} // namespace pipwall
