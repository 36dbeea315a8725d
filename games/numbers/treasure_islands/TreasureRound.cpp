// The board steps the play and the tutorial share: lay-out of a round, the tiles, the solution.
#include "games/numbers/treasure_islands/TreasureRound.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/SequenceOccpiedCheck.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
// A null parent or an index past the last child gives null, so lookups can be chained through a
// missing object and just leave that reference empty.
GameObject* ChildObject(GameObject* parent, int index) {
    if (!parent || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}
}  // namespace

// Fills the lookup arrays from the scene's fixed child order, up to the board's maximum because
// rounds differ in length. A missing object leaves its entry empty, which the other methods test
// before use.
void TreasureRound::Awake() {
    for (int i = 0; i < treasure::kMaxTerms && i < int(sequenceObject.size()); ++i) {
        GameObject* slot = sequenceObject[size_t(i)].get();
        if (!slot) continue;
        sequenceOccpiedChecks[size_t(i)] = slot->GetComponent<SequenceOccpiedCheck>();
        if (GameObject* label = ChildObject(slot, 0))
            sequenceText[size_t(i)] = label->GetComponent<Text>();
        sequenceImage[size_t(i)] = slot->GetComponent<Image>();
    }
    for (int i = 0; i < treasure::kMaxTiles; ++i) {
        GameObject* tile = ChildObject(options.get(), i);
        if (!tile) continue;
        optionTextObject[size_t(i)] = tile;
        if (GameObject* label = ChildObject(tile, 0))
            optionsText[size_t(i)] = label->GetComponent<Text>();
        optionImage[size_t(i)] = tile->GetComponent<Image>();
        tiles[size_t(i)] = tile->GetComponent<NumberMatch>();
        optionPos[size_t(i)] = PlaceOf(tile->transform());
        if (NumberMatch* t = tiles[size_t(i)].get()) t->iniPos = optionPos[size_t(i)];
    }
    for (int i = 0; i < treasure::kMaxTerms; ++i) {
        GameObject* row = ChildObject(responseParent.get(), i);
        if (!row) continue;
        responseObject[size_t(i)] = row;
        // A row's child 0 holds the picture and the value as its children 0 and 1; the explanation
        // is the row's own child 1.
        GameObject* holder = ChildObject(row, 0);
        if (GameObject* picture = ChildObject(holder, 0))
            responseImage[size_t(i)] = picture->GetComponent<Image>();
        if (GameObject* value = ChildObject(holder, 1))
            responseSeqText[size_t(i)] = value->GetComponent<Text>();
        if (GameObject* explanation = ChildObject(row, 1))
            equationText[size_t(i)] = explanation->GetComponent<Text>();
    }
}

Vector3 TreasureRound::PlaceOf(const Transform* t) {
    if (auto* rect = dynamic_cast<const RectTransform*>(t)) return rect->anchoredPosition3D();
    return t ? t->localPosition() : Vector3{};
}

void TreasureRound::PlaceAt(Transform* t, Vector3 p) {
    if (auto* rect = dynamic_cast<RectTransform*>(t))
        rect->set_anchoredPosition3D(p);
    else if (t)
        t->set_localPosition(p);
}

Vector2 TreasureRound::BoardPoint(const Transform* t) const {
    if (!t) return {};
    // Goes through world space, because slots and tiles sit under different parents and their
    // local places can't be compared. Without a board the world position itself is used.
    Vector3 p = board ? board->InverseTransformPoint(t->position()) : t->position();
    return {p.x, p.y};
}

int TreasureRound::BlankIndexOf(const GameObject* slot) const {
    for (int j = 0; j < roundTotalMissedNum; ++j)
        if (BlankSlot(j) == slot) return j;
    return -1;
}

GameObject* TreasureRound::BlankSlot(int blank) const {
    if (blank < 0 || blank >= roundTotalMissedNum) return nullptr;
    // Blanks are numbered in the order drawn, not by place in the row: positions drawn as 2, then
    // 0, make blank 0 slot 2 and blank 1 slot 0.
    const size_t p = size_t(missedNumPos[size_t(blank)]);
    return p < sequenceObject.size() ? sequenceObject[p].get() : nullptr;
}

Vector2 TreasureRound::BlankCentre(int blank) const {
    GameObject* slot = BlankSlot(blank);
    // A blank without an object gets a point a million units out on both axes, so it keeps its
    // index in a list of centres but lies far beyond the 35-unit drop radius.
    return slot ? BoardPoint(slot->transform()) : Vector2{1e6f, 1e6f};
}

bool TreasureRound::BlankHeld(int blank, const NumberMatch* except) const {
    for (int i = 0; i < currentTotalOptions; ++i) {
        const NumberMatch* t = tiles[size_t(i)].get();
        // `except` is left out so that a tile's own rest on the blank doesn't count against it.
        if (t && t != except && t->restingOn == blank) return true;
    }
    return false;
}

bool TreasureRound::Solved() const {
    std::vector<int> hidden(missedNumbers.begin(), missedNumbers.begin() + roundTotalMissedNum);
    std::vector<int> values, on;
    for (int i = 0; i < currentTotalOptions; ++i) {
        const NumberMatch* t = tiles[size_t(i)].get();
        values.push_back(t ? t->value : 0);
        on.push_back(t ? t->restingOn : -1);
    }
    // RoundSolved calls an empty list solved, hence the test for at least one blank.
    return roundTotalMissedNum > 0 && treasure::RoundSolved(hidden, values, on);
}

int TreasureRound::MatchedTiles() const {
    int sum = 0;
    for (int i = 0; i < currentTotalOptions; ++i)
        if (const NumberMatch* t = tiles[size_t(i)].get()) sum += t->numberMatchedIndex;
    return sum;
}

bool TreasureRound::OpenSubmit() {
    GameObject* blocker = submitDummybutton.get();
    // The blocker's active state is itself the lock: a second press finds it up and is turned
    // away. This class never takes it down, so that is left to the caller. Without a blocker
    // object every call gets through.
    if (blocker && blocker->activeSelf()) return false;
    if (blocker) blocker->SetActive(true);
    return true;
}

void TreasureRound::LoseAttempt() {
    // The marker is picked before the count rises: the first failure hides marker 0, the second
    // marker 1. Past the markers the count still goes up and nothing is hidden.
    if (retryIndex >= 0 && retryIndex < int(optionKey.size()))
        if (GameObject* key = optionKey[size_t(retryIndex)].get()) key->SetActive(false);
    retryIndex += 1;
}

void TreasureRound::ApplyFeedback() {
    // FeedbackIndex comes from the derived class, which must have its verdict set before this
    // runs. Tiles at home are passed over.
    for (int i = 0; i < currentTotalOptions; ++i)
        if (NumberMatch* t = tiles[size_t(i)].get())
            if (t->restingOn >= 0) t->ShowFeedback(FeedbackIndex());
}

void TreasureRound::LayOutRound(const treasure::RoundSizes& sizes, const treasure::Sequence& seq,
                                const DrawInt& draw) {
    // Held to 3 … 5, since pos has one row place for each of these lengths.
    totalSequences = std::clamp(int(seq.terms.size()), 3, treasure::kMaxTerms);
    maxNum = sizes.maxNum;
    minNum = sizes.minNum;
    currentMultiplier = sizes.currentMultiplier;
    currentTotalOptions = sizes.currentTotalOptions;
    roundTotalMissedNum = std::min(sizes.roundTotalMissedNum, totalSequences);
    currentSequencePattern = seq.terms.empty() ? 0 : seq.terms.front();
    sequence.fill(0);
    for (int i = 0; i < totalSequences; ++i) sequence[size_t(i)] = seq.terms[size_t(i)];
    WriteSolution(seq);
    // The order counts: TextAssigning paints every slot in use as filled and shows its label,
    // MissedNumbers then blanks some of them, and OptionsDisplay needs the hidden numbers stored
    // there. TextAssigning run after MissedNumbers would uncover the answers.
    TextAssigning();
    SequencePositioning();
    MissedNumbers(draw);
    OptionsDisplay(draw);
}

void TreasureRound::WriteSolution(const treasure::Sequence& seq) {
    for (int i = 0; i < treasure::kMaxTerms; ++i) {
        GameObject* row = responseObject[size_t(i)].get();
        // Rows past the sequence are switched off, so a 3-term round after a 5-term one doesn't
        // show two old rows.
        const bool used = i < int(seq.rows.size());
        if (row) row->SetActive(used);
        if (!used) continue;
        if (Text* v = responseSeqText[size_t(i)].get())
            v->set_text(std::to_string(seq.rows[size_t(i)].value));
        if (Text* e = equationText[size_t(i)].get()) e->set_text(seq.rows[size_t(i)].explanation);
    }
}

void TreasureRound::TextAssigning() {
    for (int i = 0; i < treasure::kMaxTerms; ++i) {
        // Cleared on all five slots, before the length test, so a slot unused now doesn't carry
        // its mark into a later round.
        if (SequenceOccpiedCheck* f = sequenceOccpiedChecks[size_t(i)].get())
            f->positionOccupiedIndex = 0;
        if (i >= totalSequences) continue;
        if (Text* label = sequenceText[size_t(i)].get()) {
            label->set_text(std::to_string(sequence[size_t(i)]));
            label->gameObject()->SetActive(true);
        }
        if (Image* image = sequenceImage[size_t(i)].get()) image->sprite = orangeSprite;
    }
}

void TreasureRound::SequencePositioning() {
    for (int i = 0; i < int(sequenceObject.size()); ++i)
        if (GameObject* slot = sequenceObject[size_t(i)].get()) slot->SetActive(i < totalSequences);
    // With the default places, three terms put the row at x 0, four at -55 and five at -110.
    PlaceAt(sequences.get(), pos[size_t(totalSequences - 3)]);
}

void TreasureRound::MissedNumbers(const DrawInt& draw) {
    // Tags go back to "e" first, or a blank of the last round would keep its "ne" beside the new
    // ones.
    for (int i = 0; i < totalSequences; ++i)
        if (GameObject* slot = sequenceObject[size_t(i)].get()) slot->tag = "e";
    std::vector<int> blanks = treasure::ChooseBlanks(totalSequences, roundTotalMissedNum, draw);
    roundTotalMissedNum = int(blanks.size());
    for (size_t j = 0; j < blanks.size(); ++j) {
        const int p = blanks[j];
        missedNumbers[j] = sequence[size_t(p)];
        missedNumPos[j] = p;
        if (GameObject* slot = sequenceObject[size_t(p)].get()) slot->tag = "ne";
        if (Image* image = sequenceImage[size_t(p)].get()) image->sprite = blankSprite;
        // The label keeps its text (the tiles are matched against it) but is not shown.
        if (Text* label = sequenceText[size_t(p)].get()) label->gameObject()->SetActive(false);
    }
}

void TreasureRound::OptionsDisplay(const DrawInt& draw) {
    std::vector<int> terms(sequence.begin(), sequence.begin() + totalSequences);
    std::vector<int> hidden(missedNumbers.begin(), missedNumbers.begin() + roundTotalMissedNum);
    std::vector<int> values = treasure::Tiles(terms, hidden, currentTotalOptions, draw);
    // The count can change, to fit every hidden number or to stay within six, so the loops over
    // tiles in use go by the size returned.
    currentTotalOptions = int(values.size());
    for (int i = 0; i < treasure::kMaxTiles; ++i) {
        const bool used = i < currentTotalOptions;
        if (GameObject* tile = optionTextObject[size_t(i)].get()) tile->SetActive(used);
        if (!used) continue;
        optionsValue[size_t(i)] = values[size_t(i)];
        if (Text* label = optionsText[size_t(i)].get())
            label->set_text(std::to_string(values[size_t(i)]));
        // Solved reads this value, not the label or optionsValue, so all three are written
        // together.
        if (NumberMatch* t = tiles[size_t(i)].get()) t->value = values[size_t(i)];
    }
}

void TreasureRound::TilesHome() {
    for (int i = 0; i < currentTotalOptions; ++i) {
        if (NumberMatch* t = tiles[size_t(i)].get()) t->GoHome();
        if (Image* image = optionImage[size_t(i)].get()) {
            image->sprite = blankSprite;
            image->color = white;
        }
    }
}

void TreasureRound::ShowTiles(bool shown) {
    for (int i = 0; i < treasure::kMaxTiles; ++i)
        if (GameObject* tile = optionTextObject[size_t(i)].get())
            tile->SetActive(shown && i < currentTotalOptions);
}

void TreasureRound::ShowRow(bool shown) {
    if (Transform* row = sequences.get()) row->gameObject()->SetActive(shown);
    if (GameObject* props = gamePlayProps.get()) props->SetActive(shown);
}

void TreasureRound::ShowKeys() {
    // Only the markers come back; retryIndex keeps its value and has to be reset separately.
    for (auto& key : optionKey)
        if (GameObject* k = key.get()) k->SetActive(true);
}

void TreasureRound::ShowSolution(bool solved) {
    ShowTiles(false);
    ShowKeys();
    if (GameObject* panel = responseParent.get()) panel->SetActive(true);
    for (int i = 0; i < totalSequences; ++i) {
        Image* picture = responseImage[size_t(i)].get();
        if (!picture) continue;
        const Image* slot = sequenceImage[size_t(i)].get();
        // If slot 1 of 3 is still blank after a failed round, rows 0 and 2 get the orange picture
        // and row 1 the blank one. The slots are read as they stand, so this must come before the
        // next LayOutRound repaints them.
        picture->sprite = solved || !slot ? orangeSprite : slot->sprite;
    }
}

void TreasureRound::HideSolution() {
    if (GameObject* panel = responseParent.get()) panel->SetActive(false);
}

std::string TreasureRound::OfWord() {
    // The English word is used both when no translation is loaded and when its entry is empty.
    if (GamesTranslationManager::game_Translation) {
        const std::string& of =
            GamesTranslationManager::game_Translation->gamePlayData.OtherGameInformation.of;
        if (!of.empty()) return of;
    }
    return "of";
}

void TreasureRound::WriteCounter(int round) {
    if (Text* t = trailText.get())
        t->set_text(std::to_string(round) + "  " + OfWord() + "  " +
                    std::to_string(treasure::kRoundsPerLevel));
}

}  // namespace kq
