// The window's event pump: SDL events turned into Input events (pointer, keys, typed text, wheel).
#pragma once

namespace kq {

struct SdlInput {
    // Drains SDL's queue into Input. Returns false once the window was asked to close.
    static bool Pump();
    static bool quitRequested();
};

}  // namespace kq
