// Script parsing and the commands of the script driver.
#include "engine/testing/ScriptDriver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace kq {
namespace {
// A command the driver knows: its verb and how many arguments it takes.
struct Command {
    const char* name;
    int minArgs, maxArgs;  // maxArgs -1: any number
};
// The counts leave out the verb itself. Parse checks each line against this table, which is why
// Execute can index c.args without testing its size. A new verb needs a row here and a branch in
// Execute.
constexpr Command kCommands[] = {
    {"wait", 1, 1},
    {"frames", 1, 1},
    {"tap", 1, 1},
    {"tap-text", 1, 1},
    {"type", 2, 2},
    {"key", 1, 1},
    {"drag", 4, 4},
    {"drag-path", 3, -1},
    {"drag-to", 3, 3},
    {"press", 1, 1},
    {"release", 0, 1},
    {"hold", 1, 1},
    {"offline", 1, 1},
    {"focus", 1, 1},
    {"expect-scene", 1, 1},
    {"expect-active", 1, 1},
    {"expect-text", 2, 2},
    {"wait-until-scene", 2, 2},
    {"wait-until-active", 2, 2},
    {"screenshot", 1, 1},
    {"dump", 1, 1},
    {"memory", 0, 1},
};

// Visits a parent before its children and includes inactive objects, so callers filter those
// themselves. A dead object hides its whole subtree. The root list is copied first, so a change to
// the engine's list does not disturb the loop.
void ForEachObject(const std::function<void(GameObject*)>& fn) {
    std::function<void(Transform*)> walk = [&](Transform* t) {
        GameObject* go = t->gameObject();
        if (!go->IsAlive()) return;
        fn(go);
        for (Transform* c : t->children()) walk(c);
    };
    for (GameObject* root : std::vector<GameObject*>(Engine::roots())) walk(root->transform());
}

// Climbs from the object to its root and puts each name in front, giving for example
// "/Menu/Panel/Play".
std::string PathOf(GameObject* go) {
    std::string path;
    for (Transform* t = go->transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name + path;
    return path;
}

// The whole text must be one finite number: "0.5" and "1e3" pass, while "", "5s", "inf" and "nan"
// do not. `out` is overwritten even when the answer is false.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && !s.empty() && std::isfinite(out);
}

// Edit distance that ignores case, keeping two rows of the table instead of all of it: "Buton"
// against "button" gives 1, for one inserted letter.
size_t Distance(const std::string& a, const std::string& b) {
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            bool same =
                std::tolower((unsigned char)a[i - 1]) == std::tolower((unsigned char)b[j - 1]);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
        }
        // After the swap the finished row is in prev, so the result is read from there. This also
        // holds when `a` is empty and the loop never runs.
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

// The demangler allocates its result with malloc, hence the free deleter. If demangling fails the
// mangled name is used, and a leading "kq::" is cut, so "kq::Text" is reported as "Text".
std::string TypeName(const Component* c) {
    int status = 0;
    const char* mangled = typeid(*c).name();
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    if (name.rfind("kq::", 0) == 0) name = name.substr(4);
    return name;
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}
}  // namespace

ScriptDriver::ScriptDriver(std::function<void(double)> step, double dt)
    : step_(step ? std::move(step) : [](double d) { Engine::Step(d); }),
      dt_(dt > 0 ? dt : 1.0 / 60.0) {}

// ---- parsing ----

bool ScriptDriver::Parse(const std::string& line, int number, ScriptCommand& out) {
    // The full line is kept beside its number because Fail quotes both when the command goes wrong
    // later.
    out = ScriptCommand{number, line, {}};
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace((unsigned char)line[i])) {
            ++i;
            continue;
        }
        std::string arg;
        // A quote opens a quoted argument only where an argument starts; inside a bare word it is
        // an ordinary character. A quoted argument may be empty, which is how a script can expect
        // an empty text.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char ch = line[i++];
                // Backslash and n give a line break; before another character the backslash is
                // dropped, so a quote or a backslash can be written inside quotes. A backslash at
                // the very end of the line stays as it is, and the quote then counts as unclosed.
                if (ch == '\\' && i < line.size()) {
                    char n = line[i++];
                    arg += n == 'n' ? '\n' : n;
                } else if (ch == '"') {
                    closed = true;
                    break;
                } else {
                    arg += ch;
                }
            }
            if (!closed) {
                error_ = scriptName + " line " + std::to_string(number) + ": `" + line +
                         "`: unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace((unsigned char)line[i])) arg += line[i++];
        }
        out.args.push_back(arg);
    }
    // A blank line is no error: it leaves args empty, and callers must test for that before they
    // run the command.
    if (out.args.empty()) return true;
    for (const Command& s : kCommands) {
        if (out.args[0] != s.name) continue;
        int n = int(out.args.size()) - 1;
        // A negative maxArgs lifts the upper limit, so drag-path accepts three arguments or more.
        if (n < s.minArgs || (s.maxArgs >= 0 && n > s.maxArgs)) {
            error_ = scriptName + " line " + std::to_string(number) + ": `" + line +
                     "`: " + s.name + " takes " + (s.maxArgs < 0 ? "at least " : "") +
                     std::to_string(s.minArgs) + " argument" + (s.minArgs == 1 ? "" : "s") +
                     ", found " + std::to_string(n);
            return false;
        }
        return true;
    }
    error_ = scriptName + " line " + std::to_string(number) + ": `" + line +
             "`: unknown command \"" + out.args[0] + "\"";
    return false;
}

bool ScriptDriver::LoadText(const std::string& text) {
    // Loading replaces the earlier commands. It stops at the first bad line, when the commands
    // before that line are already in the list.
    commands_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the line feed, so the carriage return of a Windows line ending is
        // cut here, before it can count as part of the text quoted in messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // "#" starts a comment only as the first visible character of a line; further on it
        // belongs to an argument.
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptCommand c;
        if (!Parse(line, number, c)) return false;
        if (!c.args.empty()) commands_.push_back(std::move(c));
    }
    return true;
}

bool ScriptDriver::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = "cannot read the script \"" + path + "\"";
        return false;
    }
    // Set before parsing, because the parse errors begin with this name. An unreadable file leaves
    // the previous name and commands in place.
    scriptName = path;
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str());
}

// Stops at the first command that fails and returns 1, with the reason in error_. A script without
// commands returns 0.
int ScriptDriver::Run() {
    for (const ScriptCommand& c : commands_)
        if (!Execute(c)) return 1;
    return 0;
}

bool ScriptDriver::RunLine(const std::string& line) {
    ScriptCommand c;
    if (!Parse(line, 0, c)) return false;
    return c.args.empty() || Execute(c);
}

// ---- lookup ----

GameObject* ScriptDriver::FindObject(const std::string& name, bool includeInactive) {
    // Remembers the first inactive match, to fall back on when the walk finds no active one. An
    // active object therefore wins even if an inactive namesake comes earlier in the tree.
    GameObject* inactive = nullptr;
    GameObject* found = nullptr;
    // A slash makes the name a full path from the root, and the leading slash may be left out:
    // "Menu/Play" is compared as "/Menu/Play".
    bool isPath = name.find('/') != std::string::npos;
    std::string path = !name.empty() && name[0] != '/' ? "/" + name : name;
    ForEachObject([&](GameObject* go) {
        // The walk cannot be stopped early, so the calls after a match return at once and the
        // first match stands.
        if (found) return;
        bool match = isPath ? PathOf(go) == path : go->name == name;
        if (!match) return;
        if (go->activeInHierarchy())
            found = go;
        else if (!inactive)
            inactive = go;
    });
    if (found) return found;
    return includeInactive ? inactive : nullptr;
}

std::vector<std::string> ScriptDriver::ActivePathsNamed(const std::string& name) {
    std::vector<std::string> paths;
    // A path skips the duplicate check that Find makes with this list, so a path shared by several
    // objects resolves to the first active one.
    if (name.find('/') != std::string::npos) return paths;
    ForEachObject([&](GameObject* go) {
        if (go->name == name && go->activeInHierarchy()) paths.push_back(PathOf(go));
    });
    return paths;
}

std::vector<std::string> ScriptDriver::NearestNames(const std::string& name, size_t count) {
    std::vector<std::pair<size_t, std::string>> all;
    // Only the last part of a path is compared: "/Menu/Plya" is measured as "Plya" against bare
    // object names.
    std::string key =
        name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    ForEachObject([&](GameObject* go) {
        // Each label is listed once. An active and an inactive object of the same name have
        // different labels, so both can appear.
        std::string label = go->name + (go->activeInHierarchy() ? "" : " (inactive)");
        for (auto& [d, n] : all)
            if (n == label) return;
        all.push_back({Distance(key, go->name), label});
    });
    // The stable sort keeps names of equal distance in tree order, so the suggestions do not
    // change between runs on the same scene.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (size_t i = 0; i < all.size() && i < count; ++i) out.push_back(all[i].second);
    return out;
}

bool ScriptDriver::ScreenPointOf(GameObject* go, Vector2& out) {
    if (!go) return false;
    // An object laid out under a canvas is aimed at by the centre of its screen rectangle. Others
    // go by their position as the main camera sees it, and without such a camera there is no point
    // to give.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()); rt && Canvas::RootOf(go)) {
        out = RectTransformUtility::ScreenRect(rt).center();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = Vector2(cam->WorldToScreenPoint(go->transform()->position()));
    return true;
}

bool ScriptDriver::TextOf(GameObject* go, std::string& out) {
    if (!go) return false;
    // The order decides the answer. An input field gives its own value before any label is looked
    // at, a dropdown gives its caption, and a text in the children comes last, so a button can be
    // checked by its own name.
    if (auto* f = go->GetComponent<InputField>()) {
        out = f->text();
        return true;
    }
    if (auto* d = go->GetComponent<Dropdown>(); d && d->captionText.get()) {
        out = d->captionText->text();
        return true;
    }
    if (auto* t = go->GetComponent<Text>()) {
        out = t->text();
        return true;
    }
    if (auto* t = go->GetComponentInChildren<Text>()) {
        out = t->text();
        return true;
    }
    return false;
}

bool ScriptDriver::PictureOf(GameObject* go, std::string& out) {
    if (!go) return false;
    SpritePtr sprite;
    if (auto* image = go->GetComponent<Image>())
        sprite = image->sprite;
    else if (auto* renderer = go->GetComponent<SpriteRenderer>())
        sprite = renderer->sprite;
    else
        return false;
    // "none" means the component is there without a sprite, which differs from the false returned
    // when there is no picture component. A sprite with no source is named by its texture, such as
    // "texture:coin".
    if (!sprite)
        out = "none";
    else if (!sprite->source.empty())
        out = sprite->source;
    else
        out = "texture:" + sprite->name;
    return true;
}

const Text* ScriptDriver::DrawnLabelOf(GameObject* go) {
    if (!go) return nullptr;
    // For an input field this is the label that draws its value, which may be null. The dump can
    // so show the stored text and the drawn text side by side.
    if (auto* f = go->GetComponent<InputField>()) return f->textComponent.get();
    return go->GetComponent<Text>();
}

std::string ScriptDriver::DumpJson() {
    using nlohmann::ordered_json;
    // Builds one object and calls itself for the living children. ordered_json keeps keys in the
    // order they are added, so the order of the assignments is the order in the file.
    std::function<ordered_json(GameObject*)> node = [&](GameObject* go) {
        ordered_json j;
        j["name"] = go->name;
        j["active"] = go->activeSelf();
        j["activeInHierarchy"] = go->activeInHierarchy();
        if (go->tag != "Untagged") j["tag"] = go->tag;
        ordered_json comps = ordered_json::array();
        for (auto& c : go->components())
            if (c->IsAlive()) comps.push_back(TypeName(c.get()));
        j["components"] = comps;
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform()); rt && Canvas::RootOf(go)) {
            Rect r = RectTransformUtility::ScreenRect(rt);
            j["screenRect"] = {r.x, r.y, r.width, r.height};  // pixels from the bottom-left
        }
        if (std::string picture; PictureOf(go, picture)) j["picture"] = picture;
        std::string text;
        // TextOf would also take a label from the children, so without this test each parent of a
        // label would repeat its text.
        if (go->GetComponent<Text>() || go->GetComponent<InputField>() ||
            go->GetComponent<Dropdown>())
            if (TextOf(go, text)) j["text"] = text;
        if (const Text* label = DrawnLabelOf(go)) j["drawn"] = label->drawnText();
        ordered_json children = ordered_json::array();
        for (Transform* t : go->transform()->children())
            if (t->gameObject()->IsAlive()) children.push_back(node(t->gameObject()));
        j["children"] = children;
        return j;
    };
    ordered_json root;
    root["scene"] = SceneManager::GetActiveScene().name;
    root["frame"] = Time::frameCount;
    root["screen"] = {Screen::width, Screen::height};
    ordered_json objects = ordered_json::array();
    for (GameObject* r : std::vector<GameObject*>(Engine::roots()))
        if (r->IsAlive()) objects.push_back(node(r));
    root["objects"] = objects;
    return root.dump(2);
}

// ---- running ----

bool ScriptDriver::Fail(const ScriptCommand& c, const std::string& what) {
    error_ = scriptName + " line " + std::to_string(c.line) + ": `" + c.text + "`: " + what;
    // The constant false lets a caller record the message and leave in one statement.
    return false;
}

GameObject* ScriptDriver::Find(const ScriptCommand& c, const std::string& name) {
    // Checked before the lookup, since FindObject would quietly take the first of several
    // namesakes. Only active objects count, so an inactive copy does not make a name ambiguous.
    std::vector<std::string> same = ActivePathsNamed(name);
    if (same.size() > 1) {
        std::string list;
        // At most four paths are listed, though the message gives the full count.
        for (size_t i = 0; i < same.size() && i < 4; ++i)
            list += (list.empty() ? "" : ", ") + Quote(same[i]);
        Fail(c, "\"" + name + "\" names " + std::to_string(same.size()) + " active objects (" +
                    list + "); object names must be unique in a scene");
        return nullptr;
    }
    GameObject* go = FindObject(name, false);
    if (!go) MissingObject(c, name);
    return go;
}

bool ScriptDriver::Locate(const ScriptCommand& c, const std::string& name, Vector2& pos,
                          GameObject** object) {
    // Brings the layout up to date first, so that the rectangle read below matches what the last
    // frame's changes lead to.
    Canvas::ForceUpdateCanvases();
    GameObject* go = Find(c, name);
    if (!go) return false;
    if (!ScreenPointOf(go, pos))
        return Fail(c, "\"" + name + "\" has no place on the screen (no canvas, no camera)");
    // The far edges are outside: on a screen 1080 pixels wide, x may be 0 up to but not including
    // 1080.
    if (pos.x < 0 || pos.y < 0 || pos.x >= Screen::width || pos.y >= Screen::height)
        return Fail(c, "\"" + name + "\" is off the screen, at (" + std::to_string(int(pos.x)) +
                           ", " + std::to_string(int(pos.y)) + ")");
    GameObject* top = EventSystem::current()->RaycastTop(pos);
    // A hit on a child or on an ancestor of the target counts as the target, since a button's
    // label often receives the ray. Another object on top gives only a warning, and the command
    // goes on, touching whatever is there.
    bool onTarget = top && (top == go || top->transform()->IsChildOf(go->transform()) ||
                            go->transform()->IsChildOf(top->transform()));
    if (top && !onTarget)
        Debug::LogWarning("script: " + c.args[0] + " \"" + name + "\" lands on \"" + top->name +
                          "\"");
    if (object) *object = go;
    return true;
}

void ScriptDriver::MovePointer(Vector2 from, Vector2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 leaves out the start, where the pointer already is, and makes the last
        // move land on `to`: 4 frames from x 0 to 100 give 25, 50, 75 and 100.
        Input::QueuePointer(PointerEvent::Kind::Move, from + (to - from) * (float(i) / frames));
        Frames(1);
    }
}

void ScriptDriver::Press(Vector2 pos) {
    // The move goes first, so the pointer is already in place when the touch goes down.
    Input::QueuePointer(PointerEvent::Kind::Move, pos);
    Input::QueuePointer(PointerEvent::Kind::Down, pos);
    Frames(1);
    held_ = true;
    // Release lifts the touch at this point, so whoever moves a held touch must update it too.
    heldAt_ = pos;
}

void ScriptDriver::Release() {
    Input::QueuePointer(PointerEvent::Kind::Up, heldAt_);
    Frames(1);
    held_ = false;
}

bool ScriptDriver::MissingObject(const ScriptCommand& c, const std::string& name) {
    // Looks again with inactive objects included, to tell an object that is switched off from one
    // that does not exist. Only the second case gets name suggestions.
    GameObject* inactive = FindObject(name, true);
    if (inactive && !inactive->activeInHierarchy())
        return Fail(c, "\"" + name + "\" exists but is inactive");
    std::string near;
    for (auto& n : NearestNames(name)) near += (near.empty() ? "" : ", ") + Quote(n);
    return Fail(c, "no object \"" + name + "\"" + (near.empty() ? "" : "; nearest names: " + near));
}

int ScriptDriver::FramesFor(double seconds) const {
    // Rounds to the nearest frame but never below one: with a step of 1/60 s, 0.5 s is 30 frames
    // and 0.001 s is 1.
    return std::max(1, int(std::lround(seconds / dt_)));
}

void ScriptDriver::Frames(int n) {
    // Script time is counted in steps of dt_, not by the clock, so a wait covers the same number
    // of frames on a slow machine.
    for (int i = 0; i < n; ++i) step_(dt_);
}

void ScriptDriver::Tap(Vector2 pos) {
    // Down and up are in separate frames, so the game sees the touch held for one step. held_
    // stays untouched, because the touch is over when this returns.
    Input::QueuePointer(PointerEvent::Kind::Move, pos);
    Input::QueuePointer(PointerEvent::Kind::Down, pos);
    Frames(1);
    Input::QueuePointer(PointerEvent::Kind::Up, pos);
    Frames(1);
}

std::string ScriptDriver::OutputPath(const std::string& file) const {
    std::filesystem::path p(file);
    // Relative names go under outputDir and absolute ones stay as they are. Folders are created as
    // needed; an error there is not reported here but shows when the caller fails to write the
    // file.
    if (p.is_relative()) p = std::filesystem::path(outputDir) / p;
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

bool ScriptDriver::Execute(const ScriptCommand& c) {
    const std::string& cmd = c.args[0];
    auto number = [&](size_t i, double& out) {
        if (ParseNumber(c.args[i], out)) return true;
        Fail(c, "\"" + c.args[i] + "\" is not a number");
        return false;
    };
    if (cmd == "wait") {
        double s;
        if (!number(1, s)) return false;
        if (s < 0) return Fail(c, "a negative time");
        // Zero is handled apart because FramesFor would turn it into one frame.
        Frames(s > 0 ? FramesFor(s) : 0);
        return true;
    }
    if (cmd == "frames") {
        double n;
        if (!number(1, n)) return false;
        if (n < 0 || n != std::floor(n))
            return Fail(c, "frames takes a whole number, found " + c.args[1]);
        Frames(int(n));
        return true;
    }
    // The prefix test covers drag, drag-path and drag-to. There is one pointer and one heldAt_, so
    // a new touch has to wait for release, while keys, waits and checks may run during a held one.
    const bool pressing = cmd == "tap" || cmd == "tap-text" || cmd == "type" ||
                          cmd.rfind("drag", 0) == 0 || cmd == "press";
    if (pressing && held_) return Fail(c, "a touch is still held (release it first)");
    if (cmd == "hold") {
        HttpClient::Main().Hold(c.args[1]);
        return true;
    }
    // With an argument, release lets go a route stopped by hold; without one it lifts the touch.
    // This branch must come first, as the next one matches the verb alone.
    if (cmd == "release" && c.args.size() == 2) {
        // The route's held answers complete at the next frame's poll.
        HttpClient::Main().Release(c.args[1]);
        return true;
    }
    if (cmd == "release") {
        if (!held_) return Fail(c, "no touch is held (press NAME first)");
        Release();
        return true;
    }
    if (cmd == "tap" || cmd == "type" || cmd == "drag" || cmd == "press") {
        Vector2 pos;
        GameObject* go = nullptr;
        if (!Locate(c, c.args[1], pos, &go)) return false;
        if (cmd == "tap") {
            Tap(pos);
            return true;
        }
        if (cmd == "press") {
            Press(pos);
            return true;
        }
        if (cmd == "type") {
            auto* field = go->GetComponent<InputField>();
            // The script may name the field itself or an object that contains it.
            if (!field) field = go->GetComponentInChildren<InputField>();
            if (!field) return Fail(c, "\"" + c.args[1] + "\" has no input field");
            Tap(pos);
            // The tap has to give the field focus, as it would for a player. If it did not, the
            // ray is cast again to see whether something unrelated lies on top, and the message
            // says so.
            if (!field->isFocused()) {
                GameObject* top = EventSystem::current()->RaycastTop(pos);
                bool covered = top && top != go && !top->transform()->IsChildOf(go->transform()) &&
                               !go->transform()->IsChildOf(top->transform());
                return Fail(c, "the field did not take focus" +
                                   std::string(covered ? " (\"" + top->name + "\" is over it)"
                                               : field->IsInteractable() ? ""
                                                                         : " (not interactable)"));
            }
            // The text needs a frame to reach the focused field. Only then is editing ended, with
            // one more frame for the effects of that before the next command.
            Input::QueueText(c.args[2]);
            Frames(1);
            field->DeactivateInputField();
            Frames(1);
            return true;
        }
        double dx, dy, secs;
        if (!number(2, dx) || !number(3, dy) || !number(4, secs)) return false;
        // Distances are scaled from a 1080 by 1920 screen, so a script drags the same share of any
        // screen: dx 200 is 100 pixels on one 540 wide.
        Vector2 delta{float(dx * Screen::width / 1080.0), float(dy * Screen::height / 1920.0)};
        Press(pos);
        // At least two moves, so even a drag of zero seconds passes through a point between its
        // ends.
        MovePointer(pos, pos + delta, std::max(2, FramesFor(secs)));
        // Without this the touch would be lifted back at its starting point.
        heldAt_ = pos + delta;
        Release();
        return true;
    }
    if (cmd == "drag-path" || cmd == "drag-to") {
        // Press on the first object, pass over each next one (found when the touch heads for it,
        // so a moving object is met where it is), release on the last.
        std::vector<std::string> names(c.args.begin() + 1, c.args.end() - 1);
        double secs;
        if (!number(c.args.size() - 1, secs)) return false;
        if (secs < 0) return Fail(c, "a negative time");
        Vector2 pos;
        if (!Locate(c, names[0], pos, nullptr)) return false;
        // Parse demands three arguments, so there are at least two names and the division below is
        // never by zero.
        const int legs = int(names.size()) - 1;
        // The time is shared equally and the remainder dropped: 60 frames over 7 legs give 8 each,
        // 56 in all. A leg takes at least one frame, so many legs can outlast the given time.
        const int perLeg = std::max(1, FramesFor(secs) / legs);
        Press(pos);
        for (size_t i = 1; i < names.size(); ++i) {
            Vector2 next;
            if (!Locate(c, names[i], next, nullptr)) {
                Release();  // the touch does not stay down after a failed step
                return false;
            }
            MovePointer(heldAt_, next, perLeg);
            heldAt_ = next;
        }
        Release();
        return true;
    }
    if (cmd == "tap-text") {
        Canvas::ForceUpdateCanvases();
        const std::string& want = c.args[1];
        Text* found = nullptr;
        std::vector<std::string> seen;
        // The last match in draw order is the one on top.
        for (Canvas* canvas : Canvas::CanvasesInDrawOrder())
            for (Text* t : canvas->gameObject()->GetComponentsInChildren<Text>()) {
                if (!t->enabled()) continue;
                // A label matches by its raw text or by what it displays, so a script may use
                // either form.
                if (t->text() == want || t->displayedText() == want)
                    found = t;
                else if (!t->text().empty() && seen.size() < 12)
                    seen.push_back(Quote(t->displayedText()));
            }
        if (!found) {
            std::string list;
            for (auto& s : seen) list += (list.empty() ? "" : ", ") + s;
            return Fail(c, "no visible label shows \"" + want + "\"" +
                               (list.empty() ? "" : "; labels: " + list));
        }
        Vector2 pos;
        ScreenPointOf(found->gameObject(), pos);
        Tap(pos);
        return true;
    }
    if (cmd == "key") {
        // Key names are matched exactly, in lower case. A new one also belongs in the message
        // after the loop.
        static const std::pair<const char*, KeyCode> keys[] = {
            {"back", KeyCode::Escape},         {"enter", KeyCode::Return},
            {"left", KeyCode::LeftArrow},      {"right", KeyCode::RightArrow},
            {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},
            {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab}};
        for (auto& [name, key] : keys)
            if (c.args[1] == name) {
                // Press and release fall in separate frames, so code that checks once a frame sees
                // the key down.
                Input::QueueKey(key, true);
                Frames(1);
                Input::QueueKey(key, false);
                Frames(1);
                return true;
            }
        return Fail(c, "unknown key \"" + c.args[1] +
                           "\" (back, enter, left, right, up, down, backspace, tab)");
    }
    if (cmd == "offline") {
        if (c.args[1] != "on" && c.args[1] != "off") return Fail(c, "offline takes on or off");
        Reachability::ForceOffline(c.args[1] == "on");
        return true;
    }
    if (cmd == "focus") {
        if (c.args[1] != "on" && c.args[1] != "off") return Fail(c, "focus takes on or off");
        Application::SetFocus(c.args[1] == "on");
        return true;
    }
    if (cmd == "expect-scene") {
        std::string scene = SceneManager::GetActiveScene().name;
        if (scene != c.args[1]) return Fail(c, "the scene is \"" + scene + "\"");
        return true;
    }
    // Find has already recorded the reason, so a name shared by several active objects fails here
    // too.
    if (cmd == "expect-active") return Find(c, c.args[1]) != nullptr;
    if (cmd == "expect-text") {
        GameObject* go = Find(c, c.args[1]);
        if (!go) return false;
        std::string text;
        if (!TextOf(go, text)) return Fail(c, "\"" + c.args[1] + "\" shows no text");
        // The expected text may be written with its rich text tags or without them, so a bold
        // score can be checked as plain "Score 10".
        if (text != c.args[2] && StripRichText(text) != c.args[2])
            return Fail(c, "the text is \"" + text + "\"");
        return true;
    }
    if (cmd == "wait-until-scene" || cmd == "wait-until-active") {
        double s;
        if (!number(2, s)) return false;
        // A negative time counts as zero, and zero still allows one frame.
        int limit = FramesFor(std::max(0.0, s));
        auto done = [&] {
            return cmd == "wait-until-scene" ? SceneManager::GetActiveScene().name == c.args[1]
                                             : FindObject(c.args[1], false) != nullptr;
        };
        // The condition is tested before each frame, so nothing runs if it already holds. The test
        // after the loop catches a change made by the last frame.
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        if (done()) return true;
        if (cmd == "wait-until-scene")
            return Fail(c, "after " + c.args[2] + " s the scene is \"" +
                               SceneManager::GetActiveScene().name + "\"");
        MissingObject(c, c.args[1]);
        // MissingObject has just filled error_, so the time is added to its end.
        error_ += " (after " + c.args[2] + " s)";
        return false;
    }
    if (cmd == "screenshot") {
        std::string path = OutputPath(c.args[1]);
        std::string why;
        Canvas::ForceUpdateCanvases();
        if (!RenderSystem::SaveScreenshot(path, &why)) return Fail(c, "no screenshot: " + why);
        // Reached only after the picture was saved, so a failed screenshot leaves no path in
        // outputs_.
        outputs_.push_back(path);
        std::cout << "screenshot: " << path << std::endl;
        return true;
    }
    if (cmd == "dump") {
        std::string path = OutputPath(c.args[1]);
        std::ofstream out(path);
        // OutputPath has already made the folder, as opening a stream does not create one.
        if (!out) return Fail(c, "cannot write \"" + path + "\"");
        out << DumpJson() << "\n";
        outputs_.push_back(path);
        std::cout << "dump: " << path << std::endl;
        return true;
    }
    if (cmd == "memory") {
        // The optional argument is a label to tell several readings apart in the output; "-"
        // stands in when it is left out.
        std::cout << "memory: " << (c.args.size() > 1 ? c.args[1] : "-") << " "
                  << Memory::ResidentKB() << " kB" << std::endl;
        return true;
    }
    // A verb gets here only if it has a row in kCommands but no branch above.
    return Fail(c, "unknown command");
}

}  // namespace kq
