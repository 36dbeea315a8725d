// Reads back what a script driver's `dump FILE.json` wrote: the text an object showed.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace kq::testing {

// The text of the first object named `name` in the dump; empty when it has none.
inline std::string DumpedText(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string s = all.str();
    std::smatch m;
    const std::regex pattern("\"name\": \"" + name + "\"[^{}]*?\"text\": \"([^\"]*)\"");
    return std::regex_search(s, m, pattern) ? m[1].str() : "";
}

}  // namespace kq::testing
