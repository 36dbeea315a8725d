// The mixer device: opened on first use, on the dummy driver when no sound card answers, and never
// a failure (without any device the sources still keep time, silently).
#pragma once

namespace kq {

class AudioDevice {
  public:
    // True when the mixer is open (on a real or the dummy driver).
    static bool Open();
    static bool isOpen();
    static bool silent();  // no mixer at all
    static const char* driver();
    static void Close();
    // Seconds of wall time since the device opened: where a recording of the output is.
    static double secondsOpen();
    // With KQ_AUDIO_LOG set, every sound started is logged with its place in the output, so that a
    // recording (SDL_AUDIODRIVER=disk) can be checked against what was played.
    static bool logPlays();
};

}  // namespace kq
