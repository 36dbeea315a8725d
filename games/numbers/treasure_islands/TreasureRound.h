// What the play and the tutorial of treasure islands share: one board of five sequence slots, six
// number tiles and the solution panel, the round state the generator fills, and the steps that lay
// a round out, send the tiles home and show the solution. TreasureIslandsController and
// TutorialTreasureIslandsController derive from it, each on its own board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "games/numbers/treasure_islands/TreasureRules.h"

namespace kq {

class Text;
class Image;
class Animation;
class GameObject;
class Transform;
class RectTransform;
class NumberMatch;
class SequenceOccpiedCheck;

class TreasureRound : public Behaviour {
  public:
    // --- Round state (filled by the generator) ---
    int currentSequencePattern = 0;
    int minNum = 0;  // the step s
    int maxNum = 0;  // the base b
    int currentMultiplier = 1;
    std::array<int, treasure::kMaxTerms> sequence{};
    int totalSequences = 3;
    int operation = 1;
    int maxOperationNum = 2;
    int levelCount = 1;
    int roundTotalMissedNum = 0;
    std::array<int, treasure::kMaxTiles> missedNumbers{};
    std::array<int, treasure::kMaxTiles> missedNumPos{};
    std::array<int, treasure::kMaxTiles> optionsValue{};
    int currentTotalOptions = 3;
    int previousSequenceNum = 0;
    int retryIndex = 0;
    int responseIndex = 0;
    float animTime = 0.07f;
    // Row positions for 3, 4 and 5 terms.
    std::array<Vector3, 3> pos{Vector3{0, 0, 0}, Vector3{-55, 0, 0}, Vector3{-110, 0, 0}};

    // --- scene ---
    Ref<RectTransform> board;  // the space of slots, tiles and the 35-unit drop radius
    Ref<Transform> sequences;  // the row of the five slots
    std::vector<Ref<GameObject>> sequenceObject;  // 5 slots (label: child 0)
    Ref<GameObject> options;                      // parent of the six tiles (tile i: child i)
    Ref<GameObject> responseParent;               // the solution panel (row i: child i)
    Ref<Animation> responseAnswerAnim;
    std::string responseAnimClip = "SolutionIn", origionalPosAnimClip = "SolutionShake";
    Ref<Image> animImage;               // the play area's chest
    std::vector<SpritePtr> animSprite;  // the chest's opening frames
    Ref<GameObject> gamePlayProps;      // slides in at each round
    Ref<Animation> gamePlayAnim;
    std::string animClip = "PropsIn";
    std::array<Ref<GameObject>, 2> optionKey;  // the attempt markers
    AudioClipPtr slideSound;
    Ref<GameObject> buttonAudioSource;
    Ref<GameObject> submitDummybutton;  // blocks the submit button while a submit is handled
    Ref<Text> trailText;                // the round counter
    SpritePtr blankSprite, orangeSprite;
    Color white = Color::white();
    std::string gameLevelsKey = "treasureIslandLevels";  // the stored unlocked count

    // --- Looked up once from the scene's objects ---
    std::array<Ref<SequenceOccpiedCheck>, treasure::kMaxTerms> sequenceOccpiedChecks;
    std::array<Ref<Text>, treasure::kMaxTerms> sequenceText;
    std::array<Ref<Image>, treasure::kMaxTerms> sequenceImage;
    std::array<Ref<GameObject>, treasure::kMaxTiles> optionTextObject;
    std::array<Ref<Text>, treasure::kMaxTiles> optionsText;
    std::array<Ref<Image>, treasure::kMaxTiles> optionImage;
    std::array<Ref<NumberMatch>, treasure::kMaxTiles> tiles;
    std::array<Vector3, treasure::kMaxTiles> optionPos{};
    std::array<Ref<GameObject>, treasure::kMaxTerms> responseObject;
    std::array<Ref<Text>, treasure::kMaxTerms> responseSeqText;
    std::array<Ref<Text>, treasure::kMaxTerms> equationText;
    std::array<Ref<Image>, treasure::kMaxTerms> responseImage;

    void Awake() override;

    // A board object's place in its parent (the anchored position of a rectangle).
    static Vector3 PlaceOf(const Transform* t);
    static void PlaceAt(Transform* t, Vector3 p);

    // The tiles' feedback: -1 none, 0 wrong, 1 right.
    virtual int FeedbackIndex() const = 0;

    // --- The board, for the tiles ---
    // Where a transform's position lies in the board's space.
    Vector2 BoardPoint(const Transform* t) const;
    // The blank slot `slot` is (its index among this round's blanks), or -1.
    int BlankIndexOf(const GameObject* slot) const;
    // Whether another tile already rests on that blank.
    bool BlankHeld(int blank, const NumberMatch* except) const;
    // The hidden number of a blank.
    int HiddenAt(int blank) const { return missedNumbers[size_t(blank)]; }
    Vector2 BlankCentre(int blank) const;
    // The slot object of a blank.
    GameObject* BlankSlot(int blank) const;

    // Solved when every blank holds exactly one tile showing its hidden number.
    bool Solved() const;
    // Sum of the tiles' numberMatchedIndex (the count of matching tiles on blanks).
    int MatchedTiles() const;

  protected:
    // The start of a submit: false while one is being handled, else the blocker goes up.
    bool OpenSubmit();
    // A failed attempt: its marker goes and the attempt count rises.
    void LoseAttempt();
    // The feedback on the tiles that rest on blanks.
    void ApplyFeedback();
    // The sizes, the sequence and the solution rows, then the slots, the row, blanks and tiles.
    void LayOutRound(const treasure::RoundSizes& sizes, const treasure::Sequence& seq,
                     const DrawInt& draw);
    // Tiles in use back home with the blank picture, the plain colour and nothing matched.
    void TilesHome();
    void ShowTiles(bool shown);
    void ShowRow(bool shown);
    void ShowKeys();
    // The solution panel: rows 0 … n-1 with the filled picture after a solved round, else the
    // slots' current pictures (blanks stay blank).
    void ShowSolution(bool solved);
    void HideSolution();
    // The round counter: "k  of  3".
    void WriteCounter(int round);
    static std::string OfWord();

  private:
    void TextAssigning();
    void SequencePositioning();
    void MissedNumbers(const DrawInt& draw);
    void OptionsDisplay(const DrawInt& draw);
    void WriteSolution(const treasure::Sequence& seq);
};

}  // namespace kq
