/*
 * Gives a test a context with a fixed seed, a quiet logger and an empty scene. The test builds its
 * tree through Object while the scene is held in pending_, then Start hands the scene to the
 * context and runs a frame. Log lines are gathered from construction on, and Errors and Warnings
 * filter them by level.
 */
#include "support/TestScene.h"

namespace TestSupport {

TestScene::TestScene(std::uint32_t seed)
    : context_(std::make_unique<Engine::Context>()), runner_(*context_) {
    context_->SetFixedSeed(seed);
    context_->Logger().SetEchoToStandardError(false);
    // The listener captures this, so the fixture must stay at one address while the context lives.
    context_->Logger().AddListener(
        [this](const Engine::LogLine& line) { logged_.push_back(line); });
    auto scene = std::make_unique<Engine::Scene>(*context_, "test");
    // Stays usable after Start, since only the ownership moves.
    scene_ = scene.get();
    // Installed but not live yet: tests build the tree first, then call Start().
    context_->SetActiveScene(nullptr);
    pending_ = std::move(scene);
}

TestScene::~TestScene() {
    // The scene and its services go before the folder they may still write to; a scene that was
    // never started still refers to the context, so it goes first.
    pending_.reset();
    context_.reset();
}

Engine::DataFolder& TestScene::UseDataFolder() {
    // Repeated calls share one folder, so files written earlier in the test remain.
    if (auto* existing = context_->Service<Engine::DataFolder>()) {
        return *existing;
    }
    folder_ = std::make_unique<TempFolder>();
    auto& folder = context_->Provide(std::make_unique<Engine::DataFolder>(folder_->Path()));
    context_->Provide(std::make_unique<Engine::Prefs>(folder, context_->Logger()));
    return folder;
}

Engine::Prefs& TestScene::ReloadPrefs() {
    auto& folder = UseDataFolder();
    // Puts a new Prefs over the same folder.
    return context_->Provide(std::make_unique<Engine::Prefs>(folder, context_->Logger()));
}

Engine::SceneObject* TestScene::Object(const std::string& path) {
    Engine::SceneObject* current = &scene_->Root();
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "A//B" equals "A/B" and "" gives the root. Missing objects
        // are created on the way down.
        if (!part.empty()) {
            Engine::SceneObject* next = current->FindChild(part);
            current = next ? next : current->CreateChild(part);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return current;
}

void TestScene::Start() {
    // Later calls find pending_ empty and just run another frame.
    if (pending_) {
        context_->SetActiveScene(std::move(pending_));
    }
    runner_.RunFrame();
}

std::vector<std::string> TestScene::Errors() const {
    std::vector<std::string> out;
    for (auto& l : logged_) {
        if (l.level == Engine::LogLevel::Error) {
            out.push_back(l.message);
        }
    }
    return out;
}

std::vector<std::string> TestScene::Warnings() const {
    std::vector<std::string> out;
    for (auto& l : logged_) {
        if (l.level == Engine::LogLevel::Warning) {
            out.push_back(l.message);
        }
    }
    return out;
}

}  // namespace TestSupport
