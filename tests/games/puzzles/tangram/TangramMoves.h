// Helpers of the tangram tests: the shipped shapes, and the script lines that solve the shape on
// screen as a person would: each movable piece dragged by its grip onto its slot's drop point,
// then turned and turned over as the slot needs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"
#include "games/puzzles/tangram/TangramContent.h"

namespace kq::testing {

inline const tangram::Content& ShippedShapes() {
    static const tangram::Content content = [] {
        auto text = Resources::LoadText("tangram/content/shapes");
        auto parsed = text ? tangram::ParseContent(text->text) : std::nullopt;
        return parsed ? *parsed : tangram::Content{};
    }();
    return content;
}

// The moves for the pieces still in the tray of the shape being played; `only` limits them to
// that many pieces (-1: all).
inline std::vector<std::string> TangramMoves(int only = -1) {
    std::vector<std::string> lines;
    const int b = Levels_SevenBoardsOfSkills::currentLevel;
    const int s = Levels_SevenBoardsOfSkills::currentShapeNum;
    const auto& boards = ShippedShapes().boards;
    if (b < 0 || b >= tangram::kBoards || s < 0 || s >= int(boards[std::size_t(b)].size()))
        return lines;
    const tangram::Layout& slots = boards[std::size_t(b)][std::size_t(s)].slots;
    for (int i = 0; i < tangram::kPieces && only != 0; ++i) {
        const std::string name = tangram::Pieces()[std::size_t(i)].name;
        if (!GameObject::Find("Piece" + name)) continue;  // in place from the start
        lines.push_back("drag-to Grip" + name + " SlotMark" + std::to_string(i) + " 0.4");
        lines.push_back("frames 3");
        for (int turn = 0; turn < slots[std::size_t(i)].rot / 90; ++turn)
            lines.push_back("tap TurnButton");
        if (slots[std::size_t(i)].flip) lines.push_back("tap FlipButton");
        lines.push_back("frames 3");
        if (only > 0) --only;
    }
    return lines;
}

}  // namespace kq::testing
