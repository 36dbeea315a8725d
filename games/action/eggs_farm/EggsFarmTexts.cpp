// Eggs farm's game texts, the bonus pop and the hint.
#include "games/action/eggs_farm/EggsFarmTexts.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/RtlLabel.h"

namespace kq::eggs {

// An empty string comes back while no translation object is set, so both controllers can ask for a
// text at any time.
std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

void SetGuideText(Text* guide, const std::string& key) {
    if (!guide) return;
    const std::string value = GameText(key);
    if (GlobalScript::RightToLeft())
        SetRtlText(guide, value);
    else
        guide->set_text(value);
}

void PlayBonus(GameObject* bonus) {
    if (!bonus) return;
    Tweens::Kill(bonus);
    bonus->SetActive(true);
    Transform* t = bonus->transform();
    // Starting at a fifth of full size gives the first tween something to grow from, even when an
    // earlier pop left the scale at 1.
    t->set_localScale({0.2f, 0.2f, 1});
    Ref<GameObject> ref(bonus);
    Tweens::Scale(t, 1.0f, 0.3f)->SetEase(Ease::OutBack);
    // By now the scale is already 1, so this tween changes nothing visible and serves as a timer:
    // 0.6 s delay plus 0.5 s hides the object after 1.1 s.
    Tweens::Scale(t, 1.0f, 0.5f)->SetDelay(0.6f)->OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

}  // namespace kq::eggs

namespace kq::eggs {

void PlayHint(GameObject* hand) {
    // A hand already showing is left alone, since a second start would take its position in
    // mid-slide as home.
    if (!hand || hand->activeSelf()) return;
    hand->SetActive(true);
    Transform* t = hand->transform();
    const Vector3 home = t->localPosition();
    Ref<GameObject> ref(hand);
    // Four yoyo legs of 0.5 s go left, back, left and back, so the hand ends at home after 2 s.
    Tweens::LocalMoveX(t, home.x - 160, 0.5f)
        ->SetLoops(4, LoopType::Yoyo)
        ->SetEase(Ease::InOutSine)
        ->OnComplete([ref, home] {
            if (!ref) return;
            ref->transform()->set_localPosition(home);
            ref->SetActive(false);
        });
}

}  // namespace kq::eggs
