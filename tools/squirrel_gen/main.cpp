// Writes the squirrel puzzles file: squirrel_gen OUTPUT.json
#include <fstream>
#include <iostream>

#include "tools/squirrel_gen/SquirrelGenerator.h"

// Writes the generated content to the named file, returning 1 if opening or writing failed and 2
// for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: squirrel_gen OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << kq::squirrel::WriteContent(kq::squirrel::GenerateContent());
    return out ? 0 : 1;
}
