// The array layer over PlayerPrefs: an int array stored under one key.
#pragma once

#include <string>
#include <vector>

namespace kq {

class PlayerPrefsX {
  public:
    static bool SetIntArray(const std::string& key, const std::vector<int>& values);
    // The stored array; empty when the key is absent or holds something else.
    static std::vector<int> GetIntArray(const std::string& key);
};

}  // namespace kq
