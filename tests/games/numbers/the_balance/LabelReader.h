// Reads a balance cube's label on its own, as a player would, for the tests of the rules and the
// scene: "[m x(] a op b [)]" or "[m x(] a [)]", with op one of +, -, x and the division sign.
#pragma once

#include <cctype>
#include <optional>
#include <string>

namespace kq::testing {

// The label's value; nothing for a label that is not an expression.
inline std::optional<long long> Evaluate(const std::string& label) {
    size_t i = 0;
    auto number = [&](long long& out) {
        bool negative = i < label.size() && label[i] == '-';
        if (negative) ++i;
        size_t start = i;
        out = 0;
        while (i < label.size() && isdigit(static_cast<unsigned char>(label[i])))
            out = out * 10 + (label[i++] - '0');
        if (negative) out = -out;
        return i > start;
    };
    long long m = 1, a = 0, b = 0;
    if (!number(a)) return std::nullopt;
    bool wrapped = label.compare(i, 2, "x(") == 0;
    if (wrapped) {
        m = a;
        i += 2;
        if (!number(a)) return std::nullopt;
    }
    long long inner = a;
    const std::string divide = "\u00f7";
    if (i < label.size() && label[i] == '-') {
        if (!number(b)) return std::nullopt;
        inner = a + b;
    } else if (i < label.size() && (label[i] == '+' || label[i] == 'x')) {
        char op = label[i++];
        if (!number(b)) return std::nullopt;
        inner = op == '+' ? a + b : a * b;
    } else if (label.compare(i, divide.size(), divide) == 0) {
        i += divide.size();
        if (!number(b) || b == 0 || a % b != 0) return std::nullopt;
        inner = a / b;
    }
    if (wrapped) {
        if (i >= label.size() || label[i] != ')') return std::nullopt;
        ++i;
    }
    if (i != label.size()) return std::nullopt;
    return m * inner;
}

}  // namespace kq::testing
