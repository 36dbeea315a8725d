/*
 * Start launches a routine that waits 1.5 seconds and then activates the traffic-light bar, if one
 * is set.
 */
#include "games/memory/car_parking/EnableTrafficLightAnimation.h"

#include "engine/core/GameObject.h"

namespace kq {

void EnableTrafficLightAnimation::Start() {
    StartCoroutine(LightBarAnimation());
}

Routine EnableTrafficLightAnimation::LightBarAnimation() {
    co_await WaitForSeconds{1.5f};
    if (GameObject* bar = trafficLightBar.get()) bar->SetActive(true);
}

}  // namespace kq
