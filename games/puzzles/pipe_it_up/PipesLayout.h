// Pipes' level layouts: the records read from assets/PipeItUp/levels.json, their generator, and
// the route tracer that plays a stream through a layout with the runtime's rules (straight on;
// an open valve entered while the stream overlaps at most one valve area bends it; a closed
// valve lets it pass; a container takes it; leaving the board loses it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq::pipes {

struct Point {
    float x = 0, y = 0;
};

// Directions as the valves' bindings number them.
enum Direction { kRight = 1, kLeft = 2, kUp = 3, kDown = 4 };
Point DirectionVector(int direction);
// The z rotation of a stream travelling that way (its picture points down at 0).
float DirectionRotation(int direction);

struct ValveSpec {
    Point at;
    bool fixed = false;  // "turn": a fixed bend, open from its first frame
    int direction = kDown;
    Point next;         // where a bent stream's tail continues
    float nextRot = 0;  // and its rotation
    int from = kDown;   // the way streams come in (for the bend picture)
};

struct ContainerSpec {
    Point at;  // the jar's centre
    int type = 0;
};

struct LevelLayout {
    int level = 0;
    Point tap;  // the tap's mouth: streams start under it, moving down
    std::vector<std::pair<Point, Point>> pipes;
    std::vector<ValveSpec> valves;
    std::vector<ContainerSpec> containers;
};

struct PipesContent {
    float streamLength = 80, streamWidth = 30;
    float valveArea = 20;       // side of a valve's square area
    Point container{100, 125};  // a jar's size
    Point mouth{60, 20};        // its opening, at the top: where streams are taken
    float board[4] = {-540, -960, 540,
                      790};           // left, bottom, right, top: beyond it a stream is lost
    float speed = 350;                // reference units a second
    std::vector<LevelLayout> levels;  // levels 1 .. 14 in order
    LevelLayout demo;
};

// Reads the content; nothing (and the reason in `error`) when the text is not a content file.
std::optional<PipesContent> ParseContent(const std::string& json, std::string* error = nullptr);
std::string ContentToJson(const PipesContent& content);
// The shipped layouts, made by rule: one or two rows of valves over the jars.
PipesContent GenerateContent();

// Where a stream first meets each area, played one unit at a time.
struct Route {
    int container = -1;  // index in the layout's containers; -1 when lost
    int type = -1;
    std::vector<int> open;  // the valves the route needs open (all others shut)
    std::vector<int> met;   // the valves (not fixed) it meets on the way, in order
    float distance = 0;
    int bends = 0;
    std::string failure;  // "loop", "off the board", "too long"
};
// Every route a released stream can take over all valve settings.
std::vector<Route> TraceRoutes(const PipesContent& content, const LevelLayout& layout);
// Seconds a route takes: distance at the content's speed and 0.54 s a bend.
float RouteSeconds(const PipesContent& content, const Route& route);
// The route a stream takes with the given valves open.
Route TraceWith(const PipesContent& content, const LevelLayout& layout,
                const std::vector<bool>& open);

// What is wrong with the content (empty when nothing): 14 levels; each level's jars hold the
// types 0 .. n − 1 once; every type reachable; no setting loops or loses a stream; every route
// shorter than ten release intervals.
std::vector<std::string> ValidateContent(const PipesContent& content);

}  // namespace kq::pipes
