/*
 * Moves one pooled stream and passes it on to whatever it runs into. Enabling it restarts it from
 * the place Awake recorded, and FixedUpdate then steps it along waterDirection while moveStream
 * holds. Valves and jars are told of its arrival, and the board's edge hides it. The release
 * number goes up at each Restart and Hide, so one run can be told from the next.
 */
#include "games/puzzles/pipe_it_up/StreamWaterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/ValveHandler.h"

namespace kq {

void StreamWaterController::Awake() {
    waterDirection = {0, -1, 0};
    iniPos = transform()->localPosition();
    iniRotation = transform()->localEulerAngles();
    dropImage = GetComponent<Image>();
}

void StreamWaterController::OnEnable() {
    Restart();
}

void StreamWaterController::Restart() {
    release += 1;
    collisionIndex = 0;
    // Ends a fill left from the last run, which would otherwise go on changing the same image
    // alongside the new one.
    StopAllCoroutines();
    transform()->set_localPosition(iniPos);
    transform()->set_localEulerAngles(iniRotation);
    waterDirection = {0, -1, 0};
    moveStream = true;
    resetPosBool = false;
    PipeItUpGameController* c = controller.get();
    if (c && !c->mainMenuAnim) streamWaterID = c->currentDropIndex;
    if (Image* image = dropImage.get()) {
        image->fillOrigin = Image::Bottom;
        image->set_fillAmount(0);
        if (c)
            StartCoroutine(
                PipeItUpGameController::FillingImage(dropImage, c->sampleStreamLength, c->speed));
    }
}

void StreamWaterController::FixedUpdate() {
    // Steps in the play area's reference units, whatever the window's size.
    PipeItUpGameController* c = controller.get();
    if (!moveStream || !c) return;
    // At speed 300 and a fixed step of 0.02 s this moves 6 units.
    transform()->set_localPosition(transform()->localPosition() +
                                   waterDirection * (c->speed * Time::fixedDeltaTime));
}

void StreamWaterController::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    const bool area = go->CompareTag("be") || go->CompareTag("turn");
    // Counted first, so that a valve sees every area the stream is in, its own included.
    if (area) collisionIndex += 1;
    // A stopped stream still keeps its area count but sets nothing off.
    if (!moveStream) return;
    if (area) {
        if (auto* valve = go->GetComponent<ValveHandler>()) valve->StreamEntered(this);
    } else if (auto* jar = go->GetComponent<ContainerController>()) {
        jar->StreamArrived(this);
    } else if (go->CompareTag("catch")) {
        Hide();
    }
}

void StreamWaterController::OnTriggerExit2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("be") || go->CompareTag("turn"))
        collisionIndex = std::max(0, collisionIndex - 1);
}

void StreamWaterController::PositionReset() {
    // Works once per request: the flag is cleared below, and motion is left as it was.
    if (!resetPosBool) return;
    transform()->set_localPosition(iniPos);
    transform()->set_localEulerAngles(iniRotation);
    if (Image* image = dropImage.get()) image->set_fillAmount(0);
    resetPosBool = false;
}

void StreamWaterController::Hide() {
    moveStream = false;
    release += 1;
    gameObject()->SetActive(false);
}

}  // namespace kq
