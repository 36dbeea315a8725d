// Developer scene component: a background thread refills a large array with random numbers.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Component.h"

namespace kq {

class Temp_1 : public Behaviour {
  public:
    std::vector<float> randomList;

    void Start() override;
    void OnDestroy() override;
    ~Temp_1() override;

    // Passes finished by the filler (tests read it).
    int Passes() const { return passes_.load(); }

  private:
    void Stop();
    std::thread filler_;
    std::atomic<bool> stop_{false};
    std::atomic<int> passes_{0};
};

}  // namespace kq
