// A cheese of the coloured cheese track.
#include "games/action/coloured_cheese/CheeseHandler.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"

namespace kq {

// Gives a cheese its colour record and removes it once eaten, leaving crumbs. The crumbs come from
// one particle system held by the manager, moved to the cheese and tinted, so they can outlast the
// cheese; without a manager or particle system the cheese is still destroyed.
void CheeseHandler::SetData(const CheeseData& data) {
    cheeseData = data;
    if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = data.sprite;
}

void CheeseHandler::Crumbs(Color color) {
    if (ColoredCheeseManager* m = ColoredCheeseManager::Instance())
        if (ParticleSystem* ps = m->cheeseDestroy.get()) {
            ps->transform()->set_position(transform()->position());
            ps->startColor = color;
            ps->endColor = {color.r, color.g, color.b, 0};
            ps->Play();
        }
    Object::Destroy(gameObject());
}

void CheeseHandler::Taken() {
    Crumbs(cheeseData.particalColor);
}

void CheeseHandler::WrongCheese() {
    Crumbs({1, 0, 0, 1});
}

}  // namespace kq
