#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace pipwall {

class Layer;

enum class Key { Back, Menu };

/// Hands the device's keys to every layer in the scene that has asked for them (Layer::setKeypadEnabled).
class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();

    void add(Layer* layer);
    void remove(Layer* layer);

    /// From the host.
    void keyPressed(Key key);

private:
    std::vector<WeakRef<Layer>> _layers;
};

} // namespace pipwall
