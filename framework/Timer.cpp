// The scene clock: ClockRules on the label, ticking and the end of play.
#include "framework/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"

namespace kq {

// Runs the scene clock by passing its state to ClockStep each frame and acting on the outcome. The
// running flag is static, so enabling a Timer sets it for all code that reads it.
void Timer::OnEnable() {
    timerBool = true;
    clockTickingBool = false;
}

void Timer::Update() {
    ClockOutcome o = ClockStep(*this, timerBool, Time::deltaTime);
    if (o.text)
        if (Text* t = timerText.get()) t->set_text(*o.text);
    if (o.startTicking) StartCoroutine(Ticking());
    if (o.timeUp) {
        Debug::Log("Timer is up");
        timerBool = false;
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
            StartCoroutine(scorer->ScoreBoardDisplay());
            scorer->ScoreBoard();
            // Once set, LoseLife with no lives left stops asking for the end of play.
            scorer->scoreBoardBool = true;
        }
    }
}

// Does not look at timerBool, so clearing that flag alone does not silence ticks already under
// way.
Routine Timer::Ticking() {
    for (int i = 0; i < 10; ++i) {
        Media::PlaySound(gameObject(), tickClip, 1.0f, "tick");
        co_await WaitForSeconds{1.0f};
    }
}

}  // namespace kq
