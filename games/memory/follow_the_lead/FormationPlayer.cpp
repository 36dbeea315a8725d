// The formations' draw, shared by the follow-the-lead game and its tutorial.
#include "games/memory/follow_the_lead/FormationPlayer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/KivoScoringSystem.h"
#include "framework/ScoreRules.h"
#include "games/memory/follow_the_lead/FollowLeadRules.h"

namespace kq {

// Draws formations and keeps what an answer is judged by. CombinationPlacements gathers both
// groups and shows the first formation; from then on CombinationDisplay picks group, index and
// place, records the lead's angle and opens the answer. TakeAnswer closes it, and the derived
// class's NextQuestion has to hide the old formation before drawing again. A group that is null or
// has fewer than four formations stops the display altogether.
void FormationPlayer::CombinationPlacements() {
    for (int i = 0; i < 2; ++i) {
        currentCombination[i].clear();
        Transform* group = combinations[i].get();
        if (!group) continue;
        for (int j = 0; j < group->childCount(); ++j) {
            Transform* formation = group->GetChild(j);
            // The plans arrays hold five entries, so this check must come before plans[j] is
            // written; the first five formations stay in use.
            if (j >= 5) {
                Debug::LogError("Follow the lead: more than 5 formations in a group");
                break;
            }
            currentCombination[i].push_back(Ref<Transform>(formation));
            auto& plans = i == 0 ? horizontalPlans : verticalPlans;
            for (int k = 0; k < formation->childCount() && k < 5; ++k)
                plans[j].Combination[k] = Ref<Transform>(formation->GetChild(k));
        }
    }
    totalHorizontalCombination = int(currentCombination[0].size());
    totalVerticalCombination = int(currentCombination[1].size());
    // The step back by three needs four formations a group.
    if (totalHorizontalCombination < 4 || totalVerticalCombination < 4) {
        Debug::LogError("Follow the lead: each group needs at least 4 formations");
        return;
    }
    CombinationDisplay();
}

void FormationPlayer::CombinationDisplay() {
    if (totalHorizontalCombination < 4 || totalVerticalCombination < 4) return;
    const DrawInt draw = ProcessDrawInt();
    combinationDirection = draw(0, 1);
    int& previous = combinationDirection == 0 ? previousHorizontalComb : previousVerticalComb;
    // Takes the number last shown, whichever group it came from. It starts at 0, so a first draw
    // of 0 becomes 1.
    previous = currentCombinationNum;
    const auto& group = currentCombination[combinationDirection];
    const int count = int(group.size());
    const int n = follow_lead::NextFormationIndex(draw(0, count - 1), previous, count);
    currentCombinationNum = n;
    Transform* formation = group[std::size_t(n)].get();
    const auto& places = showPositions[combinationDirection];
    // Returning here leaves the answer closed, so input is ignored.
    if (!formation || places.size() < 3) return;
    if (Transform* at = places[std::size_t(draw(0, 2))].get())
        formation->set_position(at->position());
    formation->gameObject()->SetActive(true);
    currentComb = Ref<GameObject>(formation->gameObject());
    currentObject =
        formation->childCount() > 0 ? Ref<Transform>(formation->GetChild(0)) : Ref<Transform>();
    // Virtual: the tutorial's version reads the lead's position for its ring, so the formation
    // must already be in place.
    LeadPlanDirection();
    answerOpen_ = true;
}

float FormationPlayer::LeadPlanDirection() {
    if (Transform* lead = currentObject.get()) currentAngle = lead->localEulerAngles().z;
    return currentAngle;
}

bool FormationPlayer::TakeAnswer() {
    if (!answerOpen_) return false;
    answerOpen_ = false;
    return true;
}

// Only moves the image; NextQuestion hides the formation after its wait.
void FormationPlayer::LeaveFormation() {
    if (Image* r = responseImage.get())
        if (GameObject* f = currentComb.get())
            r->transform()->set_position(f->transform()->position());
}

bool FormationPlayer::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Without a scoring system the play counts as still running.
    return scorer && scorer->playEnded();
}

}  // namespace kq
