// AudioListener: the global pause and volume of every sound.
#pragma once

namespace kq {

class AudioListener {
  public:
    // Pausing halts every source (and their clocks) where they are; unpausing continues them.
    static bool pause();
    static void set_pause(bool value);
    static float volume();
    static void set_volume(float value);
};

}  // namespace kq
