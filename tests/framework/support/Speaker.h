#pragma once

#include "engine/audio/Audio.h"

namespace pipwall {

/// An audio device that writes down the name of everything that it starts to play.
class Speaker : public AudioDevice {
public:
    explicit Speaker(std::string& heard) : _heard(heard) {}

    void playMusic(const SoundFile& file, bool) override { _heard += file.name + ' '; }
    void playEffectInBackground(const SoundFile& file) override { _heard += file.name + ' '; }

private:
    std::string& _heard;
};

} // namespace pipwall
