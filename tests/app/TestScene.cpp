// The widget test scene.
#include "TestScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"

namespace kq::test {

// Builds one canvas holding the widgets and wires each interactive one to a listener that first
// counts the event in a shared log and then writes the outcome into a label. A test can therefore
// check the same event in two ways: in-process through the log, or from a script or screenshot
// through the label. The log is a single object for the whole process and is cleared whenever the
// scene is built. Listeners hold Refs to the widgets and look them up at each event, so they do
// not touch one that has gone.
WidgetLog& Log() {
    static WidgetLog log;
    return log;
}

void BuildWidgetScene() {
    // The log outlives the scene, so without this reset a second build would go on from the counts
    // of the first.
    Log() = WidgetLog{};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::FromRGBA(240, 240, 240);
    Canvas* canvas = ui::CreateCanvas("Canvas");
    Transform* root = canvas->transform();

    Text* status = ui::CreateText(root, "Status", "Ready", 60, {900, 100}, {0, 860});
    // The screenshot check in ProgramTest.cpp looks for this exact colour.
    Button* play = ui::CreateButton(root, "PlayButton", "Play", {500, 140}, {0, 720},
                                    Color::FromRGBA(40, 160, 80));
    Ref<Text> statusRef(status);
    play->onClick.AddListener([statusRef] {
        ++Log().clicks;
        if (Text* t = statusRef.get()) t->set_text("Clicked " + std::to_string(Log().clicks));
    });

    Toggle* toggle = ui::CreateToggle(root, "SoundToggle", "Sound", {500, 100}, {-200, 560});
    Text* toggleState =
        ui::CreateText(root, "ToggleState", "off (0 changes)", 40, {400, 80}, {300, 560});
    Ref<Text> tsRef(toggleState);
    Ref<Toggle> toggleRef(toggle);
    // Reads the state from the toggle instead of taking it from the event, so the silent buttons,
    // which cause no event, can use it too. Pressing "Silent on" first gives "on (0 changes)": the
    // state moved, the count did not.
    auto showToggle = [tsRef, toggleRef] {
        if (tsRef.get() && toggleRef.get())
            tsRef->set_text(std::string(toggleRef->isOn() ? "on" : "off") + " (" +
                            std::to_string(Log().toggleChanges) + " changes)");
    };
    toggle->onValueChanged.AddListener([showToggle](bool) {
        ++Log().toggleChanges;
        showToggle();
    });
    Button* silentOn = ui::CreateButton(root, "SilentOn", "Silent on", {300, 90}, {-300, 450});
    Button* silentOff = ui::CreateButton(root, "SilentOff", "Silent off", {300, 90}, {100, 450});
    // The silent setter does not call the toggle's listener, so the label has to be refreshed by
    // hand.
    silentOn->onClick.AddListener([toggleRef, showToggle] {
        if (toggleRef.get()) toggleRef->SetIsOnWithoutNotify(true);
        showToggle();
    });
    silentOff->onClick.AddListener([toggleRef, showToggle] {
        if (toggleRef.get()) toggleRef->SetIsOnWithoutNotify(false);
        showToggle();
    });

    InputField* field =
        ui::CreateInputField(root, "NameField", "Your name", {600, 100}, {-150, 320});
    Text* echo = ui::CreateText(root, "NameEcho", "", 36, {300, 80}, {350, 340});
    Text* done = ui::CreateText(root, "NameDone", "", 36, {300, 60}, {350, 280});
    Ref<Text> echoRef(echo), doneRef(done);
    // Typing "Ada" fires this three times, once for each character, and the label ends as "Ada (3
    // changes)".
    field->onValueChanged.AddListener([echoRef](const std::string& v) {
        ++Log().nameChanges;
        Log().lastName = v;
        if (echoRef.get())
            echoRef->set_text(v + " (" + std::to_string(Log().nameChanges) + " changes)");
    });
    field->onEndEdit.AddListener([doneRef](const std::string& v) {
        ++Log().nameEndEdits;
        if (doneRef.get()) doneRef->set_text("done: " + v);
    });

    Dropdown* dropdown = ui::CreateDropdown(root, "LevelDropdown", {"Easy", "Medium", "Hard"},
                                            {600, 100}, {-150, 170});
    Text* level = ui::CreateText(root, "LevelState", "Easy (0 changes)", 36, {300, 80}, {350, 170});
    Ref<Text> levelRef(level);
    Ref<Dropdown> ddRef(dropdown);
    // The new value is an index into the options: choosing the third one passes 2 and shows "Hard
    // (1 changes)" if it is the first change.
    dropdown->onValueChanged.AddListener([levelRef, ddRef](int v) {
        ++Log().levelChanges;
        if (levelRef.get() && ddRef.get())
            levelRef->set_text(ddRef->options[size_t(v)].text + " (" +
                               std::to_string(Log().levelChanges) + " changes)");
    });

    // The height given here is only a start, as the fitter below sizes the content to its rows.
    // Twenty rows of 100, nineteen gaps of 10 and padding of 10 at both ends make 2210, far more
    // than the 450 of the view, so there is something to scroll.
    ScrollRect* list = ui::CreateScrollView(root, "List", {800, 450}, {0, -170}, {800, 2000});
    list->horizontal = false;
    auto* layout = list->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding = {10, 10, 10, 10};
    // Rows keep the height of 100 they are created with, while the layout sets their width.
    layout->childControlHeight = false;
    layout->childControlWidth = true;
    layout->childForceExpandHeight = false;
    auto* fitter = list->content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
        Image* row = ui::CreateImage(
            list->content.get(), "Row " + std::to_string(i),
            i % 2 ? Color::FromRGBA(200, 215, 240) : Color::FromRGBA(170, 190, 230), {780, 100});
        // The label covers its whole row, so it is taken out of pointer hits and the row itself
        // receives them.
        ui::CreateText(row->transform(), "Label", "Row " + std::to_string(i), 40, {780, 100})
            ->raycastTarget = false;
    }
    Text* scrollState = ui::CreateText(root, "ScrollState", "at top", 36, {600, 60}, {0, 90});
    Ref<Text> ssRef(scrollState);
    Ref<ScrollRect> listRef(list);
    // A position of 1 is the top. The slightly lower limit absorbs rounding, and a list pulled
    // beyond its top, with a value above 1, still reads "at top".
    list->onValueChanged.AddListener([ssRef, listRef](Vector2 p) {
        ++Log().scrollChanges;
        if (ssRef.get()) ssRef->set_text(p.y > 0.999f ? "at top" : "scrolled");
    });

    // The width fits exactly three cells: 3 * 200 + 2 * 20 = 640. Six cells therefore fill two
    // rows, and the layout replaces the 10 by 10 size they are created with.
    RectTransform* grid = ui::CreateRect("Grid", root, {640, 200}, {0, -560});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {200, 90};
    g->spacing = {20, 20};
    for (int i = 0; i < 6; ++i)
        ui::CreateImage(grid, "Cell " + std::to_string(i),
                        ColorFromName("cell" + std::to_string(i)), {10, 10});

    ui::CreateText(root, "Arabic", "مرحبا", 90, {600, 140}, {0, -780});
}

}  // namespace kq::test
