/*
 * Checks that a scene copied from a kept prototype is the same as one the loader builds afresh.
 * Describe turns a loaded scene into text, so two scenes from different contexts can be compared
 * as strings although their pointers differ. Further tests change one copy and look at the other,
 * load scenes that fail, and run whole background loads with and without prototypes to compare
 * them frame by frame. Each context comes fresh from a helper, so whatever two copies share could
 * only have come through the prototypes.
 */
#include "engine/ScenePrototypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/SceneManager.h"

namespace {

using namespace SceneTests;

const char* const LINKED = "scenes/linked.jsonc";

// The test types are registered before the context is handed out, since scene files name them. The
// fixed seed gives each context the same random start.
std::unique_ptr<Engine::Context> TestContext() {
    auto context = std::make_unique<Engine::Context>();
    context->Logger().SetEchoToStandardError(false);
    context->SetFixedSeed(1);
    RegisterTestTypes(context->Types());
    return context;
}

// The prototypes get a context of their own, separate from the contexts their copies are loaded
// into.
std::shared_ptr<Engine::ScenePrototypes> Prototypes() {
    return std::make_shared<Engine::ScenePrototypes>(TestContext(), LoaderFixture::ContentDir());
}

// Everything a load decides, written out with every reference as the path it points at, and
// every reference checked to point into the scene itself.
void Describe(const Engine::SceneObject& object, const Engine::Scene& scene, std::string& out) {
    // A null reference is written as "-", so a link lost in copying shows up as a difference in
    // the text. The check on the scene catches what the text cannot: a copy pointing at the same
    // path in the prototype.
    const auto inside = [&](const Engine::SceneObject* o) {
        EXPECT_TRUE(!o || &o->GetScene() == &scene) << object.Path() << " points out of its scene";
        return o ? o->Path() : std::string("-");
    };
    // An active object at path Board with the tag x starts its line as "Board on #x"; an inactive
    // one reads "off". Tags and components follow in stored order, so a change of order counts as
    // a difference.
    out += object.Path() + (object.ActiveSelf() ? " on" : " off");
    for (const auto& tag : object.Tags()) {
        out += " #" + tag;
    }
    for (const auto& c : object.Components()) {
        out += std::string(" [") + (c->Enabled() ? "" : "off ");
        if (auto* m = dynamic_cast<const Marker*>(c.get())) {
            out += "Marker " + std::to_string(m->value);
        } else if (auto* p = dynamic_cast<const Probe*>(c.get())) {
            out += "Probe " + std::to_string(p->count) + " " + p->label;
            out += " other=" + inside(p->other);
            out += " peer=" + inside(p->peer ? &p->peer->Object() : nullptr);
            out += " marker=" + inside(p->marker ? &p->marker->Object() : nullptr);
            for (int n : p->numbers) {
                out += " " + std::to_string(n);
            }
            for (const Probe* slot : p->slots) {
                out += " slot=" + inside(slot ? &slot->Object() : nullptr);
            }
            for (const auto& need : p->needs) {
                out += " need=" + inside(need.gear ? &need.gear->Object() : nullptr) + "x" +
                       std::to_string(need.amount);
            }
            out += " click=" + inside(p->onClick.target) + ":" + p->onClick.call + "(" +
                   inside(p->onClick.argument.objectValue) + ")" +
                   (p->onClick.IsResolved() ? " resolved" : "");
        } else {
            // Other component types leave only this word, so differences in their fields go
            // unseen. A new test type needs its own branch above.
            out += "other";
        }
        out += "]";
    }
    out += "\n";
    // Parents come before their children and siblings keep their order, so the text fixes the
    // shape of the tree as well.
    for (const auto& child : object.Children()) {
        Describe(*child, scene, out);
    }
}

std::string Describe(const Engine::LoadedScene& loaded) {
    std::string out = loaded.scene->Name() + (loaded.scene->IsLive() ? " live\n" : "\n");
    Describe(loaded.scene->Root(), *loaded.scene, out);
    // No manager has taken the scene over yet, so the persistent objects are still inside it, only
    // listed apart.
    for (const Engine::SceneObject* o : loaded.persistent) {
        EXPECT_EQ(&o->GetScene(), loaded.scene.get());
        out += "persistent " + o->Path() + "\n";
    }
    for (const auto& file : loaded.files) {
        out += "read " + file + "\n";
    }
    return out;
}

TEST(ScenePrototypes, ACopyIsTheSceneTheLoaderBuildsInItsOwnContext) {
    auto built = TestContext();
    Engine::SceneLoader loader(*built, LoaderFixture::ContentDir());
    const Engine::LoadedScene fresh = loader.Load(LINKED);
    ASSERT_TRUE(fresh.Ok()) << Engine::Describe(fresh.errors);

    auto prototypes = Prototypes();
    auto copied = TestContext();
    // The first load builds the prototype, the second copies the one already built.
    for (int load = 0; load < 2; ++load) {
        const Engine::LoadedScene copy = prototypes->Load(*copied, LINKED);
        ASSERT_TRUE(copy.Ok()) << Engine::Describe(copy.errors);
        EXPECT_EQ(&copy.scene->Ctx(), copied.get());
        EXPECT_EQ(Describe(copy), Describe(fresh)) << "load " << load;
        // The count stays at 1 after the second load, which shows that the kept prototype was used
        // again and not added twice.
        EXPECT_EQ(prototypes->Size(), 1u);
    }
}

// A small fixture: two contexts, each with its copy of the linked scene.
struct TwoCopies {
    // The only shared pointer to the prototypes is local, so they are destroyed when this
    // constructor ends and the copies must stand alone.
    TwoCopies() {
        auto prototypes = Prototypes();
        first = prototypes->Load(*a, LINKED);
        second = prototypes->Load(*b, LINKED);
    }
    static Probe* BoardOf(const Engine::LoadedScene& loaded) {
        return loaded.scene->Find("Board")->GetComponent<Probe>();
    }
    static Probe* ShelfOf(const Engine::LoadedScene& loaded) {
        return loaded.scene->Find("Shelf")->GetComponent<Probe>();
    }
    // The contexts are declared before the loaded scenes, so they are ready when the constructor
    // loads into them and are destroyed after the scenes that refer to them.
    std::unique_ptr<Engine::Context> a = TestContext();
    std::unique_ptr<Engine::Context> b = TestContext();
    Engine::LoadedScene first;
    Engine::LoadedScene second;
};

TEST(ScenePrototypes, TwoCopiesShareNothingAndOutliveTheirPrototypes) {
    TwoCopies f;  // the prototypes are gone already
    ASSERT_TRUE(f.first.Ok() && f.second.Ok());
    Probe* board = TwoCopies::BoardOf(f.first);
    Probe* otherBoard = TwoCopies::BoardOf(f.second);
    ASSERT_NE(board, otherBoard);
    // A plain number, a vector and a struct inside a vector are changed, so shared storage at any
    // of these depths would show in the other copy.
    board->count = 40;
    board->numbers.push_back(7);
    board->needs[0].amount = 9;
    EXPECT_EQ(otherBoard->count, 3);
    EXPECT_EQ(otherBoard->numbers, (std::vector<int>{5, 6}));
    EXPECT_EQ(otherBoard->needs[0].amount, 2);

    // Each copy's call reaches its own shelf, with its own icon.
    board->onClick.Invoke();
    EXPECT_EQ(TwoCopies::ShelfOf(f.first)->calls, std::vector<std::string>{"SetOther Shelf/Icon"});
    EXPECT_TRUE(TwoCopies::ShelfOf(f.second)->calls.empty());
    otherBoard->onClick.Invoke();
    EXPECT_EQ(TwoCopies::ShelfOf(f.second)->calls.size(), 1u);
    EXPECT_EQ(TwoCopies::ShelfOf(f.first)->calls.size(), 1u);

    // Started, a copy lives as a loaded scene does, apart from the other.
    f.first.scene->Start();
    EXPECT_TRUE(f.first.scene->IsLive());
    EXPECT_FALSE(f.second.scene->IsLive());
    EXPECT_FALSE(f.second.scene->Find("Profile")->GetComponent<Marker>()->HasAwoken());
}

TEST(ScenePrototypes, ASceneThatDoesNotLoadGivesItsErrorsAndIsNotKept) {
    auto prototypes = Prototypes();
    auto context = TestContext();
    Engine::SceneLoader loader(*context, LoaderFixture::ContentDir());
    const Engine::LoadedScene direct = loader.Load("scenes/broken.jsonc");
    for (const char* file : {"scenes/broken.jsonc", "scenes/nothere.jsonc"}) {
        const Engine::LoadedScene loaded = prototypes->Load(*context, file);
        EXPECT_FALSE(loaded.Ok()) << file;
        EXPECT_FALSE(loaded.errors.empty()) << file;
        // A failure leaves nothing behind, so asking for the same file again reports the errors
        // anew, as the last check does for the broken scene.
        EXPECT_EQ(prototypes->Size(), 0u) << file;
    }
    EXPECT_EQ(Engine::Describe(prototypes->Load(*context, "scenes/broken.jsonc").errors),
              Engine::Describe(direct.errors));
}

struct ManagedLoad {
    std::vector<float> progress;
    std::string persistent;  // the objects kept across loads, with their awoken state
};

// A background load of the field scene after the menu, frame by frame.
ManagedLoad LoadInBackground(int objectsPerFrame,
                             std::shared_ptr<Engine::ScenePrototypes> prototypes) {
    auto context = TestContext();
    auto& manager = context->Provide(
        std::make_unique<Engine::SceneManager>(*context, LoaderFixture::ContentDir()));
    manager.UsePrototypes(std::move(prototypes));
    Engine::HeadlessRunner runner(*context);
    manager.LoadScene("menu");
    manager.objectsPerFrame = objectsPerFrame;
    auto operation = manager.LoadSceneAsync("field");
    ManagedLoad load;
    // One entry is added per frame, so the length of the list is the number of frames the load
    // took. The cap of 100 ends a load that never finishes.
    for (int frames = 0; !operation->isDone && frames < 100; ++frames) {
        runner.RunFrame();
        load.progress.push_back(operation->progress);
    }
    EXPECT_TRUE(operation->isDone && !operation->failed);
    EXPECT_EQ(context->ActiveScene()->Name(), "field");
    for (const auto& kept : context->PersistentScene().Root().Children()) {
        // One awoken object named Profile gives "Profile awake ", with the trailing space that the
        // test expects.
        load.persistent +=
            kept->Name() + (kept->GetComponent<Marker>()->HasAwoken() ? " awake " : " asleep ");
    }
    context->UnloadActiveScene();
    return load;
}

// The game's clock and its progress bar must run as they would without the prototypes: a copy
// is whole at once, but the load still takes the frames a build of its objects would.
TEST(ScenePrototypes, ABackgroundLoadOfACopyTakesTheFramesAndProgressOfABuild) {
    for (int perFrame : {1, 2, 3, 8, 9, 400}) {
        // A null pointer leaves the manager without prototypes, which gives the plain build to
        // compare with.
        const ManagedLoad built = LoadInBackground(perFrame, nullptr);
        const ManagedLoad copied = LoadInBackground(perFrame, Prototypes());
        EXPECT_EQ(copied.progress, built.progress) << perFrame << " objects a frame";
        EXPECT_EQ(copied.persistent, built.persistent) << perFrame << " objects a frame";
        // The two runs could agree and both be wrong, for instance both empty, so the expected
        // text is checked as well.
        EXPECT_EQ(copied.persistent, "Profile awake ");
    }
}

TEST(ScenePrototypes, TheManagerTakesOnlyPrototypesOfItsOwnContent) {
    Engine::Context context;
    Engine::SceneManager manager(context, "elsewhere");
    // The manager reads from "elsewhere" while the prototypes were made for the fixture's content
    // folder, so they are turned down. A null pointer has no folder to disagree with and is
    // accepted.
    EXPECT_THROW(manager.UsePrototypes(Prototypes()), Engine::Error);
    EXPECT_NO_THROW(manager.UsePrototypes(nullptr));
}

}  // namespace
