/*
 * Checks loading scenes by name, at once and spread over frames, with a headless runner driving
 * the frames. Each test loads the menu scene first and then makes a further request. The checks
 * draw on the context's active scene, its persistent scene and the "ProbeRang" listeners on its
 * bus, which show whether a swap happened, what outlived it and what the old scene left behind. A
 * failed request must leave the menu active.
 */
#include "engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "backends/headless/HeadlessRunner.h"

namespace {

using namespace SceneTests;

// The context comes from the base, so it exists before the manager is built on it. Provide takes
// ownership of the manager; the fixture keeps only a reference, valid as long as the context holds
// it.
struct ManagerFixture : LoaderFixture {
    ManagerFixture()
        : manager(context.Provide(
              std::make_unique<Engine::SceneManager>(context, LoaderFixture::ContentDir()))),
          runner(context) {}
    Engine::SceneManager& manager;
    Engine::HeadlessRunner runner;
};

TEST(SceneManager, LoadsByNameAndKeepsPersistentObjects) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    ASSERT_NE(f.context.ActiveScene(), nullptr);
    EXPECT_EQ(f.context.ActiveScene()->Name(), "menu");
    EXPECT_EQ(f.context.ActiveScene()->Find("Profile"), nullptr);
    Engine::SceneObject* profile = f.context.PersistentScene().Find("Profile");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->GetComponent<Marker>()->HasAwoken());
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);

    // Loading again keeps the one profile already kept.
    f.manager.LoadScene("menu");
    f.runner.RunFrame();
    EXPECT_EQ(f.context.PersistentScene().Find("Profile"), profile);
    EXPECT_EQ(f.context.PersistentScene().Root().ChildCount(), 1u);
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);
}

TEST(SceneManager, TheOldSceneLeavesNothingOnTheBus) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    Ear* oldEar = f.context.ActiveScene()->Find("Listener")->GetComponent<Ear>();
    // Without this check the absence of listeners after the swap would prove nothing, since there
    // might never have been one.
    ASSERT_TRUE(f.context.Bus().HasListeners("ProbeRang"));
    (void)oldEar;
    f.manager.LoadScene("split");
    EXPECT_EQ(f.context.ActiveScene()->Name(), "split");
    EXPECT_FALSE(f.context.Bus().HasListeners("ProbeRang"));
    EXPECT_THROW(f.context.Bus().Raise("ProbeRang"), Engine::Error);
}

TEST(SceneManager, AFailedLoadKeepsTheActiveSceneAndNamesTheErrors) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    Engine::Scene* before = f.context.ActiveScene();
    try {
        f.manager.LoadScene("broken");
        // FAIL returns from the test, so a load that wrongly succeeds skips the checks below.
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("scenes/broken.jsonc:2: A: Probe.other"));
    }
    EXPECT_EQ(f.context.ActiveScene(), before);
    EXPECT_THROW(f.manager.LoadScene("../secret"), Engine::Error);
    EXPECT_THROW(f.manager.LoadScene("nothere"), Engine::Error);
}

TEST(SceneManager, BackgroundLoadRunsOverFramesWithRisingProgress) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    // Two objects a frame stretches the load enough for the check below that it takes more than
    // four frames.
    f.manager.objectsPerFrame = 2;
    auto operation = f.manager.LoadSceneAsync("field");
    // A second request while a background load is pending throws, and the first one carries on to
    // its end.
    EXPECT_THROW(f.manager.LoadSceneAsync("menu"), Engine::Error);
    std::vector<float> progress{operation->progress};
    int frames = 0;
    // The cap of 100 turns a load that never finishes into a failed assertion instead of a hang.
    while (!operation->isDone && frames < 100) {
        EXPECT_EQ(f.context.ActiveScene()->Name(), "menu");
        f.runner.RunFrame();
        progress.push_back(operation->progress);
        ++frames;
    }
    ASSERT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->failed);
    EXPECT_GT(frames, 4);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Equal neighbours pass, so progress may pause but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(f.context.ActiveScene()->Name(), "field");
    EXPECT_FALSE(f.manager.IsLoading());
    // The old scene's listener is gone; the new scene's one answers.
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);
    EXPECT_NE(f.context.PersistentScene().Find("Profile"), nullptr);
}

TEST(SceneManager, AFailedBackgroundLoadIsReportedAndLogged) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    std::vector<std::string> errors;
    f.context.Logger().AddListener([&](const Engine::LogLine& l) {
        if (l.level == Engine::LogLevel::Error) {
            errors.push_back(l.message);
        }
    });
    auto operation = f.manager.LoadSceneAsync("broken");
    for (int i = 0; i < 10 && !operation->isDone; ++i) {
        f.runner.RunFrame();
    }
    ASSERT_TRUE(operation->isDone);
    EXPECT_TRUE(operation->failed);
    ASSERT_EQ(operation->errors.size(), 1u);
    EXPECT_EQ(f.context.ActiveScene()->Name(), "menu");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("unresolved reference"));
}

}  // namespace

namespace {

// Asks for a scene from inside its Update, as a button's call would.
class Loader : public Engine::Component {
public:
    std::string sceneName;
    void Update() override {
        if (!sceneName.empty()) {
            // The name is copied and cleared before the call, so a later update does not ask again
            // and LoadScene is not handed the emptied member.
            auto name = sceneName;
            sceneName.clear();
            Ctx().Service<Engine::SceneManager>()->LoadScene(name);
        }
    }
};

// Notes which scene was active when it was updated.
class Witness : public Engine::Component {
public:
    std::vector<std::string>* seen = nullptr;
    void Update() override { seen->push_back(Ctx().ActiveScene()->Name()); }
};

TEST(SceneManager, ALoadAskedForDuringAFrameSwapsScenesAfterTheUpdates) {
    ManagerFixture f;
    f.manager.LoadScene("menu");
    Engine::Scene* menu = f.context.ActiveScene();
    std::vector<std::string> seen;
    std::vector<std::string> errors;
    f.context.Logger().AddListener([&](const Engine::LogLine& l) { errors.push_back(l.message); });
    menu->CreateObject("Loader")->AddComponent<Loader>()->sceneName = "field";
    menu->CreateObject("After")->AddComponent<Witness>()->seen = &seen;
    for (int i = 0; i < 3; ++i) {
        f.runner.RunFrame();
    }
    // The component updated after the request still ran in the scene it belongs to.
    ASSERT_FALSE(seen.empty());
    // Each also holds for an empty list, hence the check above that something was seen. An entry
    // of "field" would mean the scenes were swapped between two updates of one frame.
    EXPECT_THAT(seen, ::testing::Each(::testing::Eq("menu")));
    EXPECT_THAT(errors, ::testing::IsEmpty());
    EXPECT_EQ(f.context.ActiveScene()->Name(), "field");
    EXPECT_FALSE(f.manager.IsLoading());
    EXPECT_EQ(f.context.Bus().ListenerCount("ProbeRang"), 1u);
}

}  // namespace
