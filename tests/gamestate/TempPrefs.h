#pragma once
// Stored preferences over a data folder of their own, removed with the test, provided to a test
// scene's context the way the game's start-up provides them.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"

namespace GamestateTests {

class TempPrefs {
public:
    explicit TempPrefs(Engine::Context& ctx)
        : root_(std::filesystem::temp_directory_path() /
                ("tarnwick-gamestate-" + std::to_string(std::random_device{}()))),
          folder_(root_) {
        prefs_ = &ctx.Provide(std::make_unique<Engine::Prefs>(folder_, ctx.Logger()));
    }
    ~TempPrefs() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    Engine::Prefs& operator*() { return *prefs_; }
    Engine::Prefs* operator->() { return prefs_; }

private:
    std::filesystem::path root_;
    Engine::DataFolder folder_;
    Engine::Prefs* prefs_ = nullptr;
};

}  // namespace GamestateTests
