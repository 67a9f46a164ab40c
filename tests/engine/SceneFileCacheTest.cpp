// Scene files read once per process: a second load of an unchanged file takes what was read, and
// a change to the scene or to any file it includes is read again.
#include "engine/SceneFileCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Context.h"
#include "engine/SceneLoader.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own with a scene that includes a second file. Find takes the
// content folder along with the file name, so the same scene name in another test's folder is a
// different request.
class SceneFileCacheTest : public ::testing::Test {
protected:
    SceneFileCacheTest() {
        context.Logger().SetEchoToStandardError(false);
        fs::create_directories(content / "scenes");
        Write("scenes/a.jsonc",
              R"({ "scene": "a", "include": ["part.jsonc"], "objects": [ { "name": "Top" } ] })");
        Write("scenes/part.jsonc", R"({ "objects": [ { "name": "Included" } ] })");
    }
    void Write(const std::string& file, const std::string& text) {
        // Written aside and renamed over, as an editor saving a file may do.
        const fs::path path = content / file;
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the rename.
        std::ofstream(path.string() + ".new") << text;
        fs::rename(path.string() + ".new", path);
    }
    // Loads with a new loader each time, so whatever a second call reuses cannot come from the
    // loader itself. A load with errors gives an empty list.
    std::vector<std::string> TopNames() {
        Engine::SceneLoader loader(context, content);
        Engine::LoadedScene loaded = loader.Load("scenes/a.jsonc");
        std::vector<std::string> names;
        if (loaded.Ok()) {
            for (const auto& child : loaded.scene->Root().Children()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    // Must stay above content, which is initialised from its path.
    TestSupport::TempFolder temp;
    fs::path content = temp.Path();
    Engine::Context context;
};

TEST_F(SceneFileCacheTest, AnUnchangedFileIsReadOnce) {
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Top", "Included"}));
    const auto first = Engine::SceneFileCache::Find(content, "scenes/a.jsonc");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Top", "Included"}));
    // The same pointer shows the entry was reused; first keeps the old entry alive, so a new one
    // could not have the same address.
    EXPECT_EQ(Engine::SceneFileCache::Find(content, "scenes/a.jsonc"), first);
}

TEST_F(SceneFileCacheTest, AChangedSceneOrIncludeIsReadAgain) {
    TopNames();
    // Only the included file changes here, so checking the scene file alone would still give
    // "Included".
    Write("scenes/part.jsonc", R"({ "objects": [ { "name": "Changed" } ] })");
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Top", "Changed"}));
    Write("scenes/a.jsonc",
          R"({ "scene": "a", "include": ["part.jsonc"], "objects": [ { "name": "New" } ] })");
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"New", "Changed"}));
}

TEST_F(SceneFileCacheTest, AFileWithErrorsIsNotKept) {
    Write("scenes/a.jsonc", R"({ "scene": "a", "objects": [ { "name": "Broken" )");
    EXPECT_TRUE(TopNames().empty());
    EXPECT_EQ(Engine::SceneFileCache::Find(content, "scenes/a.jsonc"), nullptr);
}

TEST_F(SceneFileCacheTest, AFileReadAheadIsFoundAtOnceAndLoadsAsIfReadByTheLoader) {
    // Held outside the block so that the entry can still be compared after the read-ahead object
    // is gone.
    std::shared_ptr<const Engine::SceneFileCache::Entry> ahead;
    {
        const Engine::SceneFileCache::ReadAhead reading(content, {"scenes/a.jsonc"});
        // Asked before the read could have ended: the look-up waits for it instead of missing.
        ahead = Engine::SceneFileCache::Find(content, "scenes/a.jsonc");
    }
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->files, (std::vector<std::string>{"scenes/a.jsonc", "scenes/part.jsonc"}));
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Top", "Included"}));
    EXPECT_EQ(Engine::SceneFileCache::Find(content, "scenes/a.jsonc"), ahead) << "not read again";
}

TEST_F(SceneFileCacheTest, AFileReadAheadWithErrorsIsLeftForTheLoaderToReport) {
    Write("scenes/a.jsonc", R"({ "scene": "a", "objects": [ { "name": "Broken" )");
    {
        const Engine::SceneFileCache::ReadAhead reading(content, {"scenes/a.jsonc", "scenes/no"});
        // A broken file and one that does not exist both give null from the look-up; the error
        // text comes from the loader below.
        EXPECT_EQ(Engine::SceneFileCache::Find(content, "scenes/a.jsonc"), nullptr);
        EXPECT_EQ(Engine::SceneFileCache::Find(content, "scenes/no"), nullptr);
    }
    Engine::SceneLoader loader(context, content);
    const Engine::LoadedScene loaded = loader.Load("scenes/a.jsonc");
    EXPECT_FALSE(loaded.Ok());
    EXPECT_FALSE(loaded.errors.empty());
}

}  // namespace
