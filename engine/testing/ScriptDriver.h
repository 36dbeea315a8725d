// ScriptDriver: runs a script of commands against the running app, one command a line, stepping
// frames itself. The first failed check stops the run with the command, its line and what was
// found.
//
// Commands (NAME is an object name or a /path/from/root; quote arguments that hold blanks):
//   wait SECONDS | frames N | tap NAME | tap-text "TEXT" | type NAME "TEXT"
//   key back|enter|left|right|up|down|backspace|tab | drag NAME DX DY SECONDS | offline on|off
//   focus on|off (the app gains or loses the input focus)
//   drag-path NAME NAME... SECONDS (press on the first, pass each next one, release on the last)
//   drag-to NAME TARGET SECONDS | press NAME | release (press holds the touch down until release)
//   hold ROUTE | release ROUTE (the answers of that route, as "user-game-info", wait until
//   released) expect-scene NAME | expect-active NAME | expect-text NAME "TEXT" wait-until-scene
//   NAME SECONDS | wait-until-active NAME SECONDS screenshot FILE.png | dump FILE.json (each
//   image's "picture": its resource path, or its recipe) | memory [LABEL] (prints "memory: LABEL
//   N kB", the resident memory, on standard output)
// Lines starting with '#' and blank lines are skipped. `drag` distances are in units of the
// 1080 x 1920 reference screen, x to the right and y upwards. `type` focuses the field (which
// selects its text, so typing replaces it), types the text and ends the edit. A bare NAME must
// name one active object: two active objects of that name fail the command (give a path).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kq {

class Text;

class GameObject;

struct ScriptCommand {
    int line = 0;
    std::string text;               // the line as written
    std::vector<std::string> args;  // args[0] is the command
};

class ScriptDriver {
  public:
    // `step` runs one frame of `dt` seconds (Engine::Step by default).
    explicit ScriptDriver(std::function<void(double)> step = {}, double dt = 1.0 / 60.0);

    // Relative screenshot and dump paths go here (created when needed).
    std::string outputDir = ".";
    std::string scriptName = "script";

    // Parses the whole script first, so a typo fails before anything runs.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text);
    // Runs every command; 0 when all passed, 1 at the first failure.
    int Run();
    // Runs one line now (tests).
    bool RunLine(const std::string& line);

    const std::string& error() const { return error_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // Written for every screenshot and dump, in order.
    const std::vector<std::string>& outputs() const { return outputs_; }

    // Object lookup as the script sees it: by path or name, active objects first.
    static GameObject* FindObject(const std::string& nameOrPath, bool includeInactive);
    // The paths of the active objects called `name` (none for a path).
    static std::vector<std::string> ActivePathsNamed(const std::string& name);
    // The names most like `name`, for messages.
    static std::vector<std::string> NearestNames(const std::string& name, size_t count = 3);
    // Where an object is on the screen (its rectangle's centre, or its position through the
    // camera).
    static bool ScreenPointOf(GameObject* object, Vector2& out);
    // The text an object shows: an input field's text, a drop-down's caption, its label's text.
    static bool TextOf(GameObject* object, std::string& out);
    // The picture an image or sprite renderer shows: its resource path, "missing:PATH", its
    // recipe, "texture:NAME" for a picture made another way, "none" without one. False for an
    // object that shows no picture.
    static bool PictureOf(GameObject* object, std::string& out);
    // The label whose drawing the dump shows as "drawn": an input field's label, or the object's.
    static const Text* DrawnLabelOf(GameObject* object);
    // The object tree as JSON (names, active flags, components, texts as set and as drawn,
    // pictures, screen rectangles).
    static std::string DumpJson();

  private:
    bool Parse(const std::string& line, int number, ScriptCommand& out);
    bool Execute(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& what);
    void Frames(int n);
    int FramesFor(double seconds) const;
    void Tap(Vector2 pos);
    std::string OutputPath(const std::string& file) const;
    bool MissingObject(const ScriptCommand& c, const std::string& name);
    // The one active object `name` names, or null after failing the command.
    GameObject* Find(const ScriptCommand& c, const std::string& name);
    // Its place on the screen, checked to be on the screen.
    bool Locate(const ScriptCommand& c, const std::string& name, Vector2& pos, GameObject** object);
    void Press(Vector2 pos);
    void MovePointer(Vector2 from, Vector2 to, int frames);
    void Release();

    std::function<void(double)> step_;
    double dt_;
    std::vector<ScriptCommand> commands_;
    std::vector<std::string> outputs_;
    std::string error_;
    bool held_ = false;  // a touch is down (press, or inside a drag)
    Vector2 heldAt_;
};

}  // namespace kq
