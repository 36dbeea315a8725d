// The shared scales of the balance: cubes, side map, expressions and the three buttons.
#include "games/numbers/the_balance/BalancePans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

KivoScoringSystem* BalancePans::Scorer() {
    return KivoScoringSystem::instance();
}

std::string BalancePans::GameText(const std::string& key, const std::string& fallback) {
    return kq::GameText(key, fallback);
}

void BalancePans::Write(Text* label, const std::string& text, int wordsPerLine) {
    if (!label) return;
    // The line fixer is used only for right-to-left text with a word limit and a live instance;
    // with `wordsPerLine` 0 the text goes straight into the label.
    if (GlobalScript::RightToLeft() && wordsPerLine > 0 && ArabicLineFixer::instance())
        ArabicLineFixer::instance()->SetArabicText(label, text, wordsPerLine);
    else
        label->set_text(text);
}

// The resets come before PlaceCubes, since that call ends in the virtual BuildQuestion and the
// first question is asked before Begin returns.
void BalancePans::Begin(Text* question) {
    selectedClickableCubes.clear();
    clickBool = true;
    sides.left.multiplier = sides.right.multiplier = 1;
    theBalanceSpeed = balance::kStartPause;
    answerCount = 0;
    Write(question, GameText("tutorialstatment1_4", "Which side of the balance is heavier?"));
    Write(LeftButtonText.get(), GameText("leftButtonText_4", "Left"));
    Write(RightButtonText.get(), GameText("rightButtonText_4", "Right"));
    PlaceCubes();
}

void BalancePans::PlaceCubes() {
    auto [left, right] = balance::PlaceCubes(ProcessDrawInt());
    cubeIndex = {left, right};
    for (int side = 0; side < 2; ++side) {
        // Big and small cubes have their own spot on each pan. A missing spot leaves the cube
        // where it stands, but the cube still joins the side map below.
        Transform* c = cube[size_t(cubeIndex[size_t(side)])].get();
        Transform* spot = balance::IsBigCube(cubeIndex[size_t(side)])
                              ? biggerPos[size_t(side)].get()
                              : smallerPos[size_t(side)].get();
        if (c && spot) c->set_position(spot->position());
        selectedCubes[size_t(side)] = Ref<Transform>(c);
    }
    // Filled before BuildQuestion runs. Buttons compares these names with what the button sends,
    // so both must stay spelled alike.
    selectedClickableCubes = {{selectedCubes[0], "left"}, {selectedCubes[1], "right"}};
    BuildQuestion();
}

void BalancePans::ClearPans() {
    selectedClickableCubes.clear();
    for (auto& c : selectedCubes)
        if (Transform* t = c.get()) t->set_position(invisiblePos);
}

void BalancePans::BuildSides(bool sumOnlyWhileEqual) {
    Debug::Log(std::string("equal bool ") + (equalBool ? "True" : "False"));
    DrawInt draw = ProcessDrawInt();
    // In the tutorial's balanced row the left must be a sum: 15 and 5 balance a lone 20 as 15+5,
    // but not as a product or quotient. BuildExpression may also rewrite the operands in `sides`.
    balance::Expression left =
        balance::BuildExpression(sides.left, draw, sumOnlyWhileEqual && equalBool);
    // The flag serves one build. It is cleared before the right side is built, so the right side
    // draws its operator freely even in a balanced row.
    equalBool = false;
    if (Text* t = cubeText[size_t(cubeIndex[0])].get()) t->set_text(left.label);
    result[0] = left.value;
    balance::Expression right =
        balance::BuildExpression(sides.right, draw, sumOnlyWhileEqual && equalBool);
    equalBool = false;
    if (Text* t = cubeText[size_t(cubeIndex[1])].get()) t->set_text(right.label);
    result[1] = right.value;
    // Opened last, when both results are there to judge against.
    clickBool = true;
}

void BalancePans::Buttons(const std::string& ButtonName) {
    if (!clickBool) return;
    // Closed before judging, so a second press is ignored until the flag is set again.
    clickBool = false;
    for (auto& [t, name] : selectedClickableCubes) {
        if (name != ButtonName) continue;
        auto answer = balance::SideAnswer(name);
        if (!answer) break;
        // The judgement compares the values stored by BuildSides, not whether the row was a
        // balanced one.
        Judged(balance::IsRightAnswer(*answer, result[0], result[1]));
        return;
    }
}

void BalancePans::EqualButton() {
    if (Image* img = responseImage.get(); img && zeroPos)
        img->transform()->set_position(zeroPos->position());
    if (!clickBool) return;
    clickBool = false;
    Judged(balance::IsRightAnswer(balance::Answer::Equal, result[0], result[1]));
}

std::string BalancePans::LeftLabel() const {
    Text* t = cubeText[size_t(cubeIndex[0])].get();
    return t ? t->text() : "";
}

std::string BalancePans::RightLabel() const {
    Text* t = cubeText[size_t(cubeIndex[1])].get();
    return t ? t->text() : "";
}

}  // namespace kq
