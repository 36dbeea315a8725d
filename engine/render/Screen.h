// Screen: the size in pixels of what the app draws into (the window or the offscreen surface).
#pragma once

namespace kq {

struct Screen {
    // The reference portrait size until a renderer reports its own.
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 160.0f;
    // What the app asked of the display; a desktop window stays as the user set it.
    static inline bool fullScreen = false;
    static inline int sleepTimeout = -1;  // seconds before the display dims; -1: never
};

}  // namespace kq
