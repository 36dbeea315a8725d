// The filler: one writer, no reader; stopped and joined before the array goes.
#include "legacy/dev/Temp_1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace kq {

void Temp_1::Start() {
    if (filler_.joinable()) return;
    randomList.assign(1000000, 0.0f);
    stop_ = false;
    filler_ = std::thread([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
            std::mt19937 generator(
                unsigned(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
            std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
            for (float& value : randomList) {
                if (stop_.load(std::memory_order_relaxed)) return;
                // Rounding can give 1 itself; the values stay below it.
                value = std::min(uniform(generator), std::nextafter(1.0f, 0.0f));
            }
            ++passes_;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    });
}

void Temp_1::Stop() {
    stop_ = true;
    if (filler_.joinable()) filler_.join();
}

void Temp_1::OnDestroy() {
    Stop();
}

Temp_1::~Temp_1() {
    Stop();
}

}  // namespace kq
