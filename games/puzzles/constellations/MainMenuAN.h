// The constellation start panel's demo: a constellation drawing itself line by line, over and
// over, and a meteor crossing the sky every 13 s, until the play button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class RectTransform;

class MainMenuAN : public Behaviour {
  public:
    std::vector<std::string> solution;        // scene: "a_b", in drawing order
    std::vector<Ref<RectTransform>> lines;    // scene: one per solution line
    std::vector<Ref<RectTransform>> numList;  // scene: the stars, found by name
    Ref<RectTransform> metereos;              // scene
    Ref<RectTransform> metereosTarget;        // scene
    Vector2 initialPos;
    int indCorrectS = 0;

    void Start() override;
    void ClickOnPlay();
    void PlayStarSound();

    // Points a line rectangle (pivot at its left middle) from a to b, in anchored units.
    static void SetLine(RectTransform* line, Vector2 a, Vector2 b);

  private:
    void DrawPattern();
    void MoveMetereo();
    RectTransform* Star(const std::string& name) const;
    void HideLines();
};

}  // namespace kq
