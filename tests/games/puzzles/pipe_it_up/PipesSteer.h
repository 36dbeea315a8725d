// A player for the pipes' tests: for each valve it finds the nearest moving stream on its way to
// it and taps the valve when its setting would not take that stream to the jar of its type (or,
// when told to miss, to the next type's jar).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/PipesLayout.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"
#include "games/puzzles/pipe_it_up/ValveHandler.h"

namespace kq::testing {

class PipesSteer {
  public:
    explicit PipesSteer(int level) : level_(level) {
        Resources::SetRoot(KQ_ASSETS_DIR);
        if (auto text = Resources::LoadText("PipeItUp/levels"))
            if (auto c = pipes::ParseContent(text->text)) content_ = *c;
        if (content_.levels.size() >= size_t(level)) {
            layout_ = content_.levels[size_t(level - 1)];
            routes_ = pipes::TraceRoutes(content_, layout_);
        }
    }
    // Sends every stream of type t to the jar of type (t + missBy) mod types.
    int missBy = 0;
    // Valve taps made so far.
    int taps = 0;

    std::string ValveName(size_t i) const {
        return std::string(layout_.valves[i].fixed ? "Turn" : "Valve") + std::to_string(level_) +
               "_" + std::to_string(i);
    }
    // The route a stream of `type` should take.
    const pipes::Route* RouteFor(int type) const {
        const int n = pipes::DropTypesOfLevel(level_);
        const int want = ((type + missBy) % n + n) % n;
        for (const pipes::Route& r : routes_)
            if (r.type == want) return &r;
        return nullptr;
    }

    void Step(const std::function<void(const std::string&)>& tap) {
        GameObject* boardObject = GameObject::Find("PipesBoard");
        PipeItUpGameController* c = PipeItUpGameController::instance();
        if (!boardObject || !c) return;
        Transform* board = boardObject->transform();
        const float length = content_.streamLength, half = content_.valveArea / 2;
        for (size_t i = 0; i < layout_.valves.size(); ++i) {
            const pipes::ValveSpec& v = layout_.valves[i];
            if (v.fixed) continue;
            GameObject* valveObject = GameObject::Find(ValveName(i));
            if (!valveObject) continue;
            auto* valve = valveObject->GetComponent<ValveHandler>();
            float nearest = 1e9f;
            const pipes::Route* deciding = nullptr;
            for (const Ref<GameObject>& go : c->pipeStreamDrop) {
                if (!go || !go->activeSelf()) continue;
                auto* s = go->GetComponent<StreamWaterController>();
                if (!s || !s->moveStream) continue;
                const pipes::Route* r = RouteFor(s->streamWaterID);
                if (!r || std::find(r->met.begin(), r->met.end(), int(i)) == r->met.end()) continue;
                const Vector3 tail = board->InverseTransformPoint(go->transform()->position());
                const Vector3 d = s->waterDirection;
                const Vector3 head{tail.x + d.x * length, tail.y + d.y * length, 0};
                const float across =
                    std::abs(d.x) > 0.5f ? std::abs(head.y - v.at.y) : std::abs(head.x - v.at.x);
                const float ahead = (v.at.x - head.x) * d.x + (v.at.y - head.y) * d.y;
                if (across > 5 || ahead < half) continue;
                if (ahead < nearest) {
                    nearest = ahead;
                    deciding = r;
                }
            }
            if (!deciding) continue;
            const bool open = std::find(deciding->open.begin(), deciding->open.end(), int(i)) !=
                              deciding->open.end();
            if ((valve->currentValveState == 1) != open) {
                taps += 1;
                tap(ValveName(i));
            }
        }
    }

    const pipes::LevelLayout& layout() const { return layout_; }
    const pipes::PipesContent& content() const { return content_; }

  private:
    int level_;
    pipes::PipesContent content_;
    pipes::LevelLayout layout_;
    std::vector<pipes::Route> routes_;
};

}  // namespace kq::testing
