/*
 * Switches a valve and carries streams round its bend. ValveFunction only records the state and
 * the outgoing way; a stream is touched when StreamEntered accepts it, picks a bend picture and
 * starts Bend. Bend trades fill between the two pictures, moves the stream to nextPosition and
 * sets it going again. The release number taken at entry ties each routine to one trip of the
 * pooled stream, so a stream hidden or resent meanwhile is left alone. The way is read as the
 * water leaves, so a tap during the bend still counts.
 */
#include "games/puzzles/pipe_it_up/ValveHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/PipesLayout.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"

namespace kq {

void ValveHandler::Awake() {
    bendStreamObject.clear();
    bendStream.clear();
    // Rebuilt from the children in their order, which is the order StreamEntered hands them out.
    if (GameObject* parent = bendStreamParent.get())
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            GameObject* b = parent->transform()->GetChild(i)->gameObject();
            bendStreamObject.push_back(b);
            bendStream.push_back(Ref<Image>(b->GetComponent<Image>()));
        }
    imageFillGapDuration = 0.03f;
}

void ValveHandler::Start() {
    // A fixed bend starts open; this is set before SetShape so that the open shape is the one
    // shown.
    if (gameObject()->CompareTag("turn")) currentValveState = 1;
    SetShape();
    currentStreamIndex = 0;
    if (PipeItUpGameController* c = controller.get()) sampleStreamLength = c->sampleStreamLength;
}

void ValveHandler::SetShape() {
    for (int s = 0; s < 2; ++s)
        if (GameObject* g = shape[size_t(s)].get()) g->SetActive(s == currentValveState);
}

void ValveHandler::ValveFunction(int directionIndex) {
    PipeItUpGameController* c = controller.get();
    if (c && c->Tutorial())
        if (GameObject* circle = c->circleObj.get()) circle->SetActive(false);
    currentValveState = currentValveState == 0 ? 1 : 0;
    SetShape();
    // The way is taken whether the valve opens or shuts.
    currentDirectionIndex = directionIndex;
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->PlaySound(scorer->buttonSound, 0.15f, "valve");
}

void ValveHandler::StreamEntered(StreamWaterController* stream) {
    if (!stream) return;
    GameObject* go = stream->gameObject();
    if (!go->CompareTag("sea") && !go->CompareTag("1")) return;
    currentStream = go;
    currentStreamImage = stream->dropImage;
    PipeItUpGameController* c = controller.get();
    if (c && c->Tutorial()) {
        if (Text* guide = c->guideText.get()) guide->set_text("");
        if (GameObject* circle = c->circleObj.get()) circle->SetActive(false);
    }
    // A stream in two areas at once passes straight on, as does one through a shut valve.
    if (stream->collisionIndex > 1 || currentValveState != 1 || bendStream.empty()) return;
    // The counter wraps: with ten pictures, 9 is followed by 0. The empty list was ruled out
    // above, so the remainder has a divisor.
    currentStreamIndex = currentStreamIndex % int(bendStream.size());
    Image* bend = bendStream[size_t(currentStreamIndex)].get();
    // Each stream gets the next bend picture, so two close streams each show their own.
    currentStreamIndex = (currentStreamIndex + 1) % int(bendStream.size());
    if (!bend) return;
    const int type = stream->streamWaterID;
    if (type < 7 || size_t(type - 7) >= highLevelBendSprite.size()) {
        bend->sprite = normalbendSprite;
        if (Image* s = stream->dropImage.get()) bend->color = s->color;
    } else {
        bend->sprite = highLevelBendSprite[size_t(type - 7)];
        bend->color = normalColor;
    }
    bend->gameObject()->SetActive(true);
    // The stream waits here until Bend sets moveStream again.
    stream->moveStream = false;
    bends += 1;
    StartCoroutine(Bend(Ref<StreamWaterController>(stream), Ref<Image>(bend), stream->release));
}

Routine ValveHandler::Bend(Ref<StreamWaterController> stream, Ref<Image> bend, int release) {
    const float step = imageFillGapDuration;
    // Still this release of the stream (not hidden or sent again from the tap meanwhile).
    auto same = [&] { return stream && stream->release == release && bend; };
    auto drop = [&] {
        if (bend) {
            bend->set_fillAmount(0);
            bend->gameObject()->SetActive(false);
        }
    };
    if (!same()) co_return;
    Image* water = stream->dropImage.get();
    bend->fillClockwise = true;
    if (water) water->fillOrigin = Image::Bottom;
    bend->set_fillAmount(0.5f);
    // Pour in: the stream runs into the bend.
    while (bend->fillAmount() < 1.0f && (!water || water->fillAmount() > 0.0f)) {
        co_await WaitForSeconds{step};
        // The stream may have been sent again during the wait, so this is checked before either
        // picture is touched; a stale routine only clears its bend.
        if (!same()) {
            drop();
            co_return;
        }
        water = stream->dropImage.get();
        // From 0.5 the bend is full after eight steps (0.5 + 8 x 0.066 = 1.028), unless the
        // water's picture empties first. Water left over is cleared after the loop.
        bend->set_fillAmount(bend->fillAmount() + 0.066f);
        if (water) water->set_fillAmount(water->fillAmount() - 0.066f);
    }
    if (water) water->set_fillAmount(0);
    // Turn: the stream's tail moves to the next place, turned the new way.
    if (water) water->fillOrigin = Image::Top;
    if (Transform* next = nextPosition.get()) {
        stream->transform()->set_position(next->position());
        stream->transform()->set_localEulerAngles(next->localEulerAngles());
    }
    bend->fillClockwise = false;
    bend->set_fillAmount(0.7f);
    if (water) water->set_fillAmount(0.4f);
    // Pour out.
    while (water && water->fillAmount() < 1.0f) {
        // The water needs about ten steps from 0.4 to 1. The bend drains slowly at first (0.7,
        // 0.66, 0.62, 0.58), then by 0.06 a step; drop clears what is left.
        bend->set_fillAmount(bend->fillAmount() - (bend->fillAmount() < 0.6f ? 0.06f : 0.04f));
        water->set_fillAmount(water->fillAmount() + 0.06f);
        co_await WaitForSeconds{step};
        if (!same()) {
            drop();
            co_return;
        }
        water = stream->dropImage.get();
    }
    // Leave the way the valve is set now.
    const pipes::Point d = pipes::DirectionVector(currentDirectionIndex);
    // Any other index leaves the stream its old direction.
    if (currentDirectionIndex >= 1 && currentDirectionIndex <= 4)
        stream->waterDirection = {d.x, d.y, 0};
    stream->moveStream = true;
    drop();
}

}  // namespace kq
