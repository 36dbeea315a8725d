// Small array helpers of the board's move generator.
#pragma once

#include <cstddef>
#include <vector>

namespace kq::sliding::Extensions {

// The array without element `idx`.
template <class T>
std::vector<T> ExceptElement(const std::vector<T>& arr, std::size_t idx) {
    std::vector<T> out;
    out.reserve(arr.empty() ? 0 : arr.size() - 1);
    for (std::size_t i = 0; i < arr.size(); ++i)
        if (i != idx) out.push_back(arr[i]);
    return out;
}

// A copy of the array with element `idx` replaced by `elem`.
template <class T>
std::vector<T> ReplaceElement(const std::vector<T>& arr, std::size_t idx, const T& elem) {
    std::vector<T> out = arr;
    if (idx < out.size()) out[idx] = elem;
    return out;
}

// start, start - 1, ..., start - count + 1; nothing when count is 0 or less.
std::vector<int> ReverseRange(int start, int count);

}  // namespace kq::sliding::Extensions
