// The card move the leaves game, its tutorial and its menu demo share: the front card flies into
// the tapped option or shakes and drops away, the cards behind it each take the place of the card
// in front, and the front card comes back as the stack's back card (or goes).
//
//   Ref<RectTransform> f = card_move::Front(stack);
//   card_move::SendOff(f.get(), option->transform(), correct, owner);    // at once
//   card_move::Advance(stack, f.get(), 45, 0.25f);                        // after 0 s / 0.7 s
//   card_move::MakeBackCard(f.get(), p, s);                               // after 0.2 s / 1 s
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Object;
class RectTransform;
class Transform;
class LeavesCard;

namespace card_move {

constexpr float kFlight = 0.15f;       // into the option, shrinking to 0.3
constexpr float kVanish = 0.05f;       // then to nothing
constexpr float kSwing = 15.0f;        // degrees each way while a wrong card shakes
constexpr float kSwingHalf = 0.1f;     // seconds from one side to the other
constexpr float kShake = 0.7f;         // seconds a wrong card shakes before it drops
constexpr float kDrop = 0.3f;          // the drop and its fade
constexpr float kDropY = -400.0f;      // anchored y it drops to
constexpr float kAdvance = 0.25f;      // the cards behind moving up
constexpr float kBackFade = 0.25f;     // a card come back fades in
constexpr float kMarkShrinkAt = 0.5f;  // the wrong mark shrinks this long after the tap

// When each step of a move runs, seconds after the tap.
inline float BackAt(bool correct) {
    return correct ? 0.2f : 1.0f;
}
inline float AdvanceAt(bool correct) {
    return correct ? 0.0f : 0.7f;
}
inline float EndDelay(bool correct) {
    return correct ? 0.25f : 1.0f;
}

// The stack's cards in stack order (back card first, front card last), those being destroyed left
// out.
std::vector<RectTransform*> Cards(Transform* stack);
RectTransform* Front(Transform* stack);
LeavesCard* CardOf(Transform* card);
// The stack's cards but `front` (the cards behind it during a move), from the back.
std::vector<Ref<Transform>> Others(Transform* stack, Transform* front);
// Where and how big the back card is now: the place a card that comes back takes.
struct Place {
    Vector2 position, size;
};
Place BackPlace(Transform* stack);

// A move begun: the front card that leaves and the back card's place before the advance.
struct Begun {
    RectTransform* front = nullptr;  // null: the stack was empty, nothing moves
    Place back;
};
// Begins the move of `stack`'s front card toward `option` (SendOff), noting the cards behind it
// in `others`.
Begun Begin(Transform* stack, GameObject* option, bool correct, Object* owner,
            std::vector<Ref<Transform>>& others);

// The front card leaves: correct, it flies to `option`'s position shrinking away; wrong, it swings
// about ±15° for 0.7 s, then drops to y -400 fading out. Its tweens are bound to it; the timing
// of the drop to `owner`.
void SendOff(RectTransform* card, Transform* option, bool correct, Object* owner);

// Every card of `stack` but `front`, from the back, moves to the anchored y of the card after it
// (the front-most to y 0) and grows by `grow` in width and height, over `seconds`. An advance
// still under way is finished first, so the places read are the settled ones.
void Advance(Transform* stack, Transform* front, float grow, float seconds);
// The game's and the tutorial's advance: at once after a right answer, 0.7 s after a wrong one
// (timed by `owner`).
void AdvanceAfterAnswer(Transform* stack, RectTransform* front, bool correct, float grow,
                        Object* owner);

// `card` becomes the back card: its tweens stopped, first in the stack at `position` with `size`,
// scale 1, no turn, fading back to opaque.
void MakeBackCard(RectTransform* card, Vector2 position, Vector2 size);

// Takes `card` out of the stack and destroys it.
void Remove(RectTransform* card);

// The wrong mark at `card`, under `parent`: grows over 0.2 s, shrinks 0.5 s after, then goes.
void ShowWrongMark(const Prefab& markTemplate, Transform* parent, Transform* card,
                   const SpritePtr& picture);

}  // namespace card_move
}  // namespace kq
