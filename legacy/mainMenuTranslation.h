// The older main menu's text binder: on each showing it waits for the screen texts, then writes
// every label of the menu in the stored direction's form from one table of rows, shows that
// direction's twins and sets the alignments.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/json/Value.h"
#include "engine/ui/Text.h"

namespace kq {

namespace legacy {

// How a label's text is cased in the left-to-right form.
enum class LtrCase {
    Unchanged,
    Upper,           // by the device language's rules
    InvariantUpper,  // the same on every device
};

// One label (or a right-to-left / left-to-right pair) and where its text comes from.
struct MenuTextRow {
    std::string rtlLabel;  // written in the right-to-left form
    std::string ltrLabel;  // written in the left-to-right form
    std::string key;       // the text's place in the record's JSON, "/mainMenuPanels/Stat/…"
    // Right-to-left: 0 one shaped line, n > 0 n words per line, kNotWritten left alone.
    int rtlWords = 0;
    LtrCase ltrCase = LtrCase::Unchanged;
    // A second text joined with one blank: before the first in the left-to-right form, shaped
    // and in front of it in the right-to-left form.
    std::string joinKey;
};

inline constexpr int kNotWritten = -1;
inline constexpr int kMenuGames = 19;

// Every label the binder writes, for `totalGames` games.
std::vector<MenuTextRow> MainMenuTextRows(int totalGames = kMenuGames);

// The text at `key` in the record's JSON; "" where the record has none (a short list, say).
std::string MenuText(const json::Json& texts, const std::string& key);

// Upper case by a language's rules ("tr" and "az" dot their capital i) or independently of it.
std::string UpperForLanguage(const std::string& text, const std::string& language);
std::string LtrForm(const std::string& text, LtrCase form, const std::string& deviceLanguage);

// The device's language ("tr", "en", …) as the platform reports it; "" when unknown.
std::string DeviceLanguage();

// The line logged for each game in the left-to-right form.
std::string DescriptionDebugLine(int position, const std::string& description);

struct MenuAlignment {
    std::string label;
    TextAnchor rtl, ltr;
    bool rtlSet = true;  // false: the right-to-left form leaves the label as the scene has it
};
std::vector<MenuAlignment> MainMenuAlignments();

}  // namespace legacy

class mainMenuTranslation : public Behaviour {
  public:
    int totalGames = legacy::kMenuGames;
    // --- Set in the scene ---
    // The menu's labels by field name ("statBtnText", "rtlFAQText", …).
    std::map<std::string, Ref<Text>> labels;
    Ref<Transform> gameNamesParent, ranksParent;
    Ref<GameObject> ltrAllGamesStats, rtlAllGamesStats;
    std::vector<Ref<Text>> dayNamesText;  // Monday … Sunday
    // Twin panels shown by direction, in order (the monthly winners last).
    struct Twin {
        Ref<GameObject> rtl, ltr;
    };
    std::vector<Twin> twins;

    // --- Gathered when the scene starts ---
    std::vector<Ref<Text>> gameNameText, statGameNameText, gameDescrpText, statGameNameTextRTL,
        gameDescrpTextRTL, rankNamesText, rankValueText;

    void Awake() override;
    void OnEnable() override;

    Routine MainMenu_Translation();
    // Writes every label from the loader's record in the stored direction's form.
    void WriteLabels(const json::Json& texts);
    // A label of the table by name: a scene field, or a gathered one ("gameNameText[3]").
    Text* Label(const std::string& name) const;

  private:
    void Gather();
    bool gathered_ = false;
};

}  // namespace kq
