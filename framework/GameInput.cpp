// The gate on a game's play input.
#include "framework/GameInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/KivoScoringSystem.h"

namespace kq {

namespace {
// Above the frozen-but-animating scale (0.01), below any slow motion a game may play.
constexpr float kLowestPlayingScale = 0.05f;
}  // namespace

bool GameInput::Open() {
    if (Time::timeScale < kLowestPlayingScale) return false;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return !scorer || !scorer->playEnded();
}

void GameInputGate::Awake() {
    CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group_ = group;
}

void GameInputGate::Update() {
    if (CanvasGroup* group = group_.get()) {
        const bool open = GameInput::Open();
        group->interactable = open;
        group->blocksRaycasts = open;
    }
}

}  // namespace kq
