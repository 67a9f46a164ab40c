#pragma once
// A scene built in a few lines for a test: its own engine context (seeded, quiet on standard
// error, errors collected), a scene to add objects to, and a headless runner.
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessRunner.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "support/TempFolder.h"

namespace TestSupport {

class TestScene {
public:
    explicit TestScene(std::uint32_t seed = 12345);
    ~TestScene();

    Engine::Context& Ctx() { return *context_; }
    Engine::Scene& GetScene() { return *scene_; }
    Engine::EventBus& Bus() { return context_->Bus(); }
    Engine::HeadlessRunner& Runner() { return runner_; }

    // Creates "A/B/C" as needed (each part under the previous) and returns the last object.
    Engine::SceneObject* Object(const std::string& path);
    template <class T>
    T* Add(const std::string& path) {
        return Object(path)->AddComponent<T>();
    }

    // Makes the scene live (first activation and enabling of everything), then runs one frame.
    void Start();
    void RunFrames(int count) { runner_.RunFrames(count); }
    void RunSeconds(double seconds) { runner_.RunSeconds(seconds); }

    // A data folder of its own under the temporary directory (removed with the scene), provided
    // as the DataFolder service together with stored preferences read from it. Made on the first
    // call; call before Start() so that components find them on first activation.
    Engine::DataFolder& UseDataFolder();
    Engine::Prefs& GetPrefs() {
        UseDataFolder();
        return *Ctx().Service<Engine::Prefs>();
    }
    // Reads the preferences file again, as the next run of the game would; the earlier Prefs
    // service is gone, so a component that kept it must look it up again.
    Engine::Prefs& ReloadPrefs();

    // Lines logged since the scene was made.
    const std::vector<Engine::LogLine>& Logged() const { return logged_; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;

private:
    std::unique_ptr<TempFolder> folder_;  // outlives the context, whose log may write into it
    std::unique_ptr<Engine::Context> context_;
    std::unique_ptr<Engine::Scene> pending_;  // until Start()
    Engine::Scene* scene_ = nullptr;
    Engine::HeadlessRunner runner_;
    std::vector<Engine::LogLine> logged_;
};

}  // namespace TestSupport
