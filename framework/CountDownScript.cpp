// The count-down: three pictures, one real second each at time scale 0.01, then the play.
#include "framework/CountDownScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace kq {

// Runs each time the object is enabled: slows time, plays one sound, steps through the pictures in
// a coroutine, then restores time, opens the play and disables itself, ready for the next
// enabling.
void CountDownScript::Awake() {
    if (GameObject* shown = countDownTransform.get()) countDownImage = shown->GetComponent<Image>();
}

void CountDownScript::OnEnable() {
    Time::timeScale = 0.01f;
    countIndex = 0;
    countDownFinished = false;
    if (!countingClip.empty()) {
        // The upper bound is exclusive: two clips give index 0 or 1.
        int pick = Random::Range(0, std::min<int>(3, int(countingClip.size())));
        Media::PlaySound(gameObject(), countingClip[size_t(pick)], 1.0f, "count-down");
    }
    StartCoroutine(CountDown());
}

Routine CountDownScript::CountDown() {
    while (countIndex < 3) {
        if (Image* image = countDownImage.get())
            if (size_t(countIndex) < countDown.size())
                image->sprite = countDown[size_t(countIndex)];
        Media::PlayClip(countDownTransform.get(), animationClip);
        // Waits in scaled time: 0.01 s at scale 0.01 is one real second.
        co_await WaitForSeconds{0.01f};
        countIndex += 1;
    }
    Time::timeScale = 1.0f;
    countIndex = 0;
    // Set before the panel opens, so code woken by it already sees the finished state.
    countDownFinished = true;
    if (GameObject* play = gamePlayPanel.get()) play->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace kq
