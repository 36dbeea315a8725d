// The answer mark of the tap games: a right or wrong picture made from the scene's template at the
// tapped element, popping in (scale 0 to 1), shrinking back after a while and destroyed.
//
//   AnswerMark::Show(rightWrongTemplate, gamePlayPanel, piece->position(), right ? correctImg
//                    : wrongImg);                       // grows 0.2 s, shrinks at 1 s, gone
//   AnswerMark::Show(tpl, box, pack->localPosition(), sprite,
//                    {.space = AnswerMark::Space::Local, .shrinkAt = -1, .destroyAt = 1.5f});
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace kq {

class Transform;

class AnswerMark {
  public:
    enum class Space { World, Local, Anchored };
    struct Options {
        Space space = Space::World;  // how `position` is meant
        float growSeconds = 0.2f;    // scale 0 to growTo
        float shrinkAt = 1.0f;       // seconds after the mark appears; < 0: it never shrinks
        float shrinkSeconds = 0.2f;  // back to 0
        float growTo = 1.0f;
        Ease growEase = Ease::Linear;
        Ease shrinkEase = Ease::Linear;
        // Seconds after the mark appears; < 0: when the shrink ends (kept when it never shrinks).
        float destroyAt = -1.0f;
    };

    // Makes the mark from `markTemplate` under `parent` at `position`, with `picture` on its
    // Image (on the template's root or below), at scale 0; its tweens and its end run on scaled
    // time and are bound to the mark, so a mark destroyed early (a reload) leaves nothing behind.
    static GameObject* Show(const Prefab& markTemplate, Transform* parent, Vector3 position,
                            const SpritePtr& picture, const Options& options);
    static GameObject* Show(const Prefab& markTemplate, Transform* parent, Vector3 position,
                            const SpritePtr& picture);
    // A template of the frame: an image of `size` (for scenes that have no template of their own).
    static Prefab Template(Vector2 size = {160, 160});
};

}  // namespace kq
