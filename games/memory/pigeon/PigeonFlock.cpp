// One deal of a flock.
#include "games/memory/pigeon/PigeonFlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kq {

namespace {

void Put(Transform* t, Vector3 at, bool local) {
    if (local)
        t->set_localPosition(at);
    else
        t->set_position(at);
}

}  // namespace

pigeon::WhitePigeon DealFlock(const PigeonFlock& flock, std::vector<int>& randomNumbers, int places,
                              std::optional<pigeon::WhitePigeon> previous, const DrawInt& draw) {
    NonRepetativeRandomNumbers_INT(randomNumbers, places, draw);
    // Grey pigeons not among the first `places` entries are left as they were, so hiding an unused
    // row is up to the caller.
    for (int x = 0; x < places; ++x) {
        if (Transform* p = flock.grey[randomNumbers[size_t(x)]].get()) {
            p->gameObject()->SetActive(true);
            Put(p, flock.places[x], flock.local);
        }
    }
    for (int i = 0; i < 2; ++i)
        if (Transform* w = flock.white[i].get()) w->gameObject()->SetActive(false);
    const pigeon::WhitePigeon w = pigeon::DrawWhitePigeon(places, previous, draw);
    if (Transform* white = flock.white[w.pigeon].get()) {
        Put(white, flock.places[w.place], flock.local);
        white->gameObject()->SetActive(true);
    }
    // Comes last because the loop above has shown this pigeon. If randomNumbers starts 2, 0, 3, 1
    // and the white pigeon draws place 1, grey pigeon 0 is hidden.
    if (Transform* grey = flock.grey[randomNumbers[size_t(w.place)]].get())
        grey->gameObject()->SetActive(false);
    return w;
}

}  // namespace kq
