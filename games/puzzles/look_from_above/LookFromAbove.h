// Look from above: the front view of a cube object and three or six top views on the shelves; the
// player taps the top view of that object. Every answer counts for the scorer and the next
// question follows after the response; the play ends with the scene clock.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"
#include "games/puzzles/look_from_above/LookFromAboveRules.h"

namespace kq {

class Image;
class Animation;

// The picture folders of the front and top views (the same names in both).
extern const char* const kLookFromAboveFronts;
extern const char* const kLookFromAboveTops;
// Picture `index` of a list, or none outside it (a short folder shows nothing, never crashes).
SpritePtr LookFromAbovePicture(const std::vector<SpritePtr>& list, int index);
// Whether both folders hold the 36 pictures; logs an error when not.
bool LookFromAbovePicturesComplete(const std::vector<SpritePtr>& fronts,
                                   const std::vector<SpritePtr>& tops);

// A tapped option: plays the press clip chosen by the button's tag ("1" to clips.size(); another
// tag keeps `current`) on its frame (the button's parent), and returns the clip.
template <std::size_t N>
std::string PlayOptionPress(Behaviour& owner, Image* button,
                            const std::array<std::string, N>& clips, const std::string& current);
// The end of an answer's response: the top view goes blank, the panel's leaving clip plays, and
// `next` runs when it has ended.
void LeaveAfterResponse(Behaviour& owner, Image* top, SpritePtr blank, Ref<Animation> panel,
                        const std::string& clip, std::function<void()> next);

class LookFromAbove : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Image> frontImage;              // scene
    Ref<Image> topImage;                // scene: the picked top view, blank between answers
    Ref<Image> pressedButtonImage;      // the option image tapped last
    std::array<Ref<Image>, 6> topView;  // scene: 0-2 on the first shelf, 3-5 on the second
    int totalSprites = 0;               // end (excluded) of the answer range
    int miniSpritNum = 0;               // start of the answer range
    int frontSpriteIndex = 0;           // the slot showing the answer
    std::array<int, 6> spriteNum{};     // 0: the answer; 1-5: its neighbours
    std::vector<SpritePtr> frontSprites, topSprites;
    SpritePtr blankSprite;  // scene
    float responseTime = look_from_above::kFirstResponseTime;
    int repeatedSpriteIndex = -1;
    Ref<Animation> gameAnimPanel;                     // scene
    std::string panelEntranceAnim = "PanelEntrance";  // scene
    std::string panelLeavingAnim = "PanelLeaving";    // scene
    std::array<std::string, 6> answerAnimClip{"OptionPress1", "OptionPress2", "OptionPress3",
                                              "OptionPress4", "OptionPress5", "OptionPress6"};
    std::string currentAnimClip;
    Ref<GameObject> buttonAudioSource;  // scene: where the click plays
    Ref<GameObject> blockObject;        // scene: covers the options while active
    Ref<GameObject> secondShelf;        // scene: options 4-6
    int currentTotalSprites = 3;

    void Awake() override;
    void Start() override;

    // Bound to the six option buttons, each passing its own image.
    void OptionPressed(Image* buttonImage);
    // Starts the answer check of the option tapped last.
    void Delay();
    void SpriteAssigning();

    // Tests and diagnostics: questions set up, and the draw (seeded by tests).
    int questions = 0;
    DrawInt draw = ProcessDrawInt();

  private:
    bool answering_ = false;
    void LevelSelection();
    void SideSpritesAssigning();
    Routine AnswerValidation();
    Routine ResponseImageOff();
};

}  // namespace kq
