// The older menu's training tab: choosing a type, its page with icons and done markers, the
// progress pictures and the launch of the plan's games.
#include "engine/core/Log.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/Panels.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// ProgressPicture turns the number of finished games into an index. A negative result leaves the
// image as it was.
void SetProgress(Image* image, const std::vector<SpritePtr>& pictures, int count) {
    const int entry = legacy::ProgressPicture(count, int(pictures.size()));
    if (image && entry >= 0) image->sprite = pictures[size_t(entry)];
}

}  // namespace

// The country restriction is tested before the type is stored, so a restricted user gets the
// notice and trainingTypeIndex keeps its earlier value.
void GameSelectionMenu::TrainingOptions(int trainingIndex) {
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    api->ButtonSoundPlay();
    if (APIsManager::countryRestricBool) {
        const bool rtl = Rtl();
        Show(api->restrictedCountryPanel, true);
        Show(api->rtlRestrictPanel, rtl);
        Show(api->ltrRestrictPanel, !rtl);
        return;
    }
    api->trainingTypeIndex = trainingIndex;
    if (trainingIndex >= 1 && trainingIndex <= 3) TrainingType(trainingIndex);
}

// Opens the page of one type and copies that type's plan into the APIsManager: the games, their
// number and how many are done. PlayTraining later starts from the type and the done count left
// there, so this has to run first.
void GameSelectionMenu::TrainingType(int currentTraining) {
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    Show(trainingFlowButton, true);
    Show(trainingFlowPanel, true);
    api->trainingTypeIndex = currentTraining;
    APIsManager::trainingBool = true;
    const bool rtl = Rtl();
    const auto& texts = AppTranslationManager::app_Translation;
    const TrainingPanel* panel = texts ? &texts->mainMenuPanels.Training_Panel : nullptr;
    const std::string start =
        texts ? texts->RegisterationPanels.Walk_through.startTrainingButtonText : "";
    // Only the left-to-right label is put in capitals, as Arabic script has no letter case.
    const std::string startLabel = rtl ? start : text::ToUpper(start);
    if (Text* t = trainingTodayText.get()) {
        t->set_text(panel ? panel->todayTrainingText : "");
        t->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    }
    if (Text* t = trainingButtonText.get()) t->set_text(startLabel);
    // One row per training type, in the order of the type numbers 1 to 3. The rows hold pointers
    // to members and to local values, so they are good only within this call.
    struct Row {
        const char* event;
        int done;
        Ref<GameObject>* page;
        int length;
        std::vector<Ref<Image>>* slots;
        // Carries no length of its own. The loop below reads as many ids as the row's length says,
        // so easyGames needs at least 3 entries, intermidiateGames 4 and challengingGames 5.
        const int* ids;
        const std::string* name;
    };
    // The rows point to this string when the texts are not loaded, so it has to be declared before
    // them and live as long.
    const std::string none;
    const Row rows[] = {
        {"Easy_Training", APIsManager::easyTrainingIndex, &easyTrainingPanel, 3, &easyGameImage,
         easyGames.data(), panel ? &panel->easyTrainingButtonText : &none},
        {"Intermediate_Training", APIsManager::intermidiateTrainingIndex,
         &intermidiateTrainingPanel, 4, &intermidiateGameImage, intermidiateGames.data(),
         panel ? &panel->interTrainingButtonText : &none},
        {"Challenging_Training", APIsManager::advanceTrainingIndex, &challengingTrainingPanel, 5,
         &challengeGameImage, challengingGames.data(),
         panel ? &panel->challengingTrainingButtonText : &none}};
    if (currentTraining >= 1 && currentTraining <= 3) {
        const Row& row = rows[currentTraining - 1];
        Event(row.event);
        // The number of finished games is also the index of the next one: with 2 done, the next is
        // index 2, the third game of the list.
        api->currentGameToPlay = row.done;
        Show(*row.page, true);
        api->totalTrainingGames = row.length;
        api->currentTrainingGames.assign(size_t(row.length), 0);
        for (int i = 0; i < row.length; ++i) {
            const int id = row.ids[i];
            api->currentTrainingGames[size_t(i)] = id;
            Image* slot = size_t(i) < row.slots->size() ? (*row.slots)[size_t(i)].get() : nullptr;
            if (!slot) continue;
            // An id without an icon (no plan yet, or beyond the games) shows an empty slot.
            const bool known = id >= 1 && size_t(id) <= gameIconsSprite.size();
            // Ids count from 1 and icons from 0, so id 5 shows gameIconsSprite[4].
            slot->sprite = known ? gameIconsSprite[size_t(id - 1)] : nullptr;
            slot->color = known ? Color::white() : Color{1, 1, 1, 0.25f};
        }
        if (Text* t = trainingTypeText.get()) t->set_text(*row.name);
    }
    // Read back from the APIsManager, because for a type outside 1 to 3 no row was applied and the
    // earlier values still stand.
    const int c = api->currentGameToPlay, total = api->totalTrainingGames;
    Text* label = trainingButtonText.get();
    if (!label || !panel) return;
    switch (legacy::TrainingButtonLabel(c, total)) {
        case legacy::TrainingLabel::Start:
            label->set_text(startLabel);
            break;
        case legacy::TrainingLabel::Continue:
            label->set_text(panel->continueTrainingButtonText);
            break;
        case legacy::TrainingLabel::Done:
            label->set_text(panel->doneTrainingButtonText);
            break;
        // The button keeps the start text that was set near the top of this method.
        case legacy::TrainingLabel::Keep:
            break;
    }
}

// Each type has three images, one for each reading direction and one inside its page, and they get
// the same picture. The done markers are lit from the front: with a count of 2, markers 0 and 1
// show and the rest are hidden.
void GameSelectionMenu::TrainingProgressStatus() {
    const int counts[] = {APIsManager::easyTrainingIndex, APIsManager::intermidiateTrainingIndex,
                          APIsManager::advanceTrainingIndex};
    const std::vector<SpritePtr>* pictures[] = {&easyProgressSprite, &interProgressSprite,
                                                &challengeProgressSprite};
    Image* images[3][3] = {
        {rTLEasyProgressImage.get(), lTREasyProgressImage.get(), easyInsideImage.get()},
        {rTLInterProgressImage.get(), lTRInterProgressImage.get(), interInsideImage.get()},
        {rTLChallengeProgressImage.get(), lTRChallengeProgressImage.get(),
         challengeInsideImage.get()}};
    std::vector<Ref<GameObject>>* markers[] = {&easyDoneImage, &internidiateDoneImage,
                                               &challengeDoneImage};
    for (int type = 0; type < 3; ++type) {
        for (Image* image : images[type]) SetProgress(image, *pictures[type], counts[type]);
        for (size_t i = 0; i < markers[type]->size(); ++i)
            Show((*markers[type])[i], int(i) < counts[type]);
    }
}

// Starts the next game of the type chosen in TrainingType. For type 2 with one game done it loads
// intermidiateGames[1]; with four done it closes the page instead.
void GameSelectionMenu::PlayTraining() {
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    const int c = api->currentGameToPlay;
    const int* lists[] = {easyGames.data(), intermidiateGames.data(), challengingGames.data()};
    const int lengths[] = {3, 4, 5};
    const int type = api->trainingTypeIndex;
    if (type < 1 || type > 3) return;
    if (c == lengths[type - 1]) {
        Back_InDepth();  // the list is done: the page closes and the run ends
        return;
    }
    // The count is used as an index just below, so a value outside the list has to stop here.
    if (c < 0 || c > lengths[type - 1]) return;
    LoadTheLevel(lists[type - 1][c]);
}

// Finds the game by its picture, the reverse of how TrainingType fills the slots: the icon at
// position 4 starts game 5. If two games share a picture, the later position wins.
void GameSelectionMenu::PlayTrainingGame(Image* trainingGameImage) {
    // An empty slot has a null picture, which would otherwise match a null entry among the icons.
    if (!trainingGameImage || !trainingGameImage->sprite) return;
    int position = -1;
    for (size_t i = 0; i < gameIconsSprite.size(); ++i)
        if (gameIconsSprite[i] == trainingGameImage->sprite) position = int(i);
    // A slot whose picture is not a game's icon starts nothing.
    if (position < 0) return;
    LoadTheLevel(position + 1);
}

void GameSelectionMenu::StartTrainingButton() {
    if (APIsManager* api = APIsManager::instance()) api->ButtonSoundPlay();
    PlayTraining();
}

}  // namespace kq
