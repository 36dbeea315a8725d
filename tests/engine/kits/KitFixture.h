// A temporary data folder and a kit set over it, with the kit environment cleared.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/kits/Kits.h"

namespace kq::kits {

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kq-kits-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ClearKitEnvironment();
    }
    void TearDown() override {
        ClearKitEnvironment();
        std::filesystem::remove_all(dir);
    }

    // Kits made after the settings a test wants to have read.
    KitSet& Kits() {
        if (!set) {
            set = std::make_unique<KitSet>(dir);
            set->context->Log().SetSink(nullptr);
        }
        return *set;
    }
    KitContext& Context() { return *Kits().context; }
    void Configure(const std::string& kit, const std::string& op, const std::string& value) {
        Context().Config().Set(kit, op, value);
    }
    void WriteConfigFile(const std::string& json) { std::ofstream(dir / "kits.json") << json; }
    int Poll() { return Context().Poll(); }

    // Every line the kits logged, joined, for checks that no secret reached it.
    std::string AllLogText() {
        std::string all;
        for (const KitCall& c : Context().Log().Calls())
            all += c.kit + " " + c.call + " " + c.detail + "\n";
        return all;
    }

    static void ClearKitEnvironment() {
        for (char** e = environ; *e;) {
            std::string entry = *e;
            if (entry.starts_with("KQ_KIT_")) {
                unsetenv(entry.substr(0, entry.find('=')).c_str());
                e = environ;  // the table changed under us
            } else {
                ++e;
            }
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<KitSet> set;
};

}  // namespace kq::kits
