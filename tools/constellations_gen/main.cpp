// Writes the constellation content file: constellations_gen OUTPUT.json
#include <fstream>
#include <iostream>

#include "tools/constellations_gen/ConstellationGenerator.h"

// Generates the constellation content and writes it to the given path; returns 2 for a wrong
// argument count, 1 when the stream reports failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: constellations_gen OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << kq::constellations::WriteContent(kq::constellations::GenerateContent());
    return out ? 0 : 1;
}
