// Reads back what a script driver's `dump FILE.json` wrote: the text an object showed, and the
// characters its label drew (left to right as on screen).
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// Every object in the dump with its text and what its label drew, in the dump's order.
struct DumpedLabel {
    std::string name, text, drawn;
};
inline std::vector<DumpedLabel> DumpedLabels(const std::string& file) {
    std::ifstream in(file);
    std::vector<DumpedLabel> out;
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) return out;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.contains("drawn"))
            out.push_back(
                {node.value("name", ""), node.value("text", ""), node.value("drawn", "")});
        if (node.contains("children"))
            for (const auto& child : node["children"]) walk(child);
    };
    if (dump.contains("objects"))
        for (const auto& root : dump["objects"]) walk(root);
    return out;
}

}  // namespace kq::testing
