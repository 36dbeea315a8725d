// Writes the pipes' level layouts: pipes_levels_gen > assets/PipeItUp/levels.json
#include <iostream>

#include "games/puzzles/pipe_it_up/PipesLayout.h"

int main() {
    std::cout << kq::pipes::ContentToJson(kq::pipes::GenerateContent());
    return 0;
}
