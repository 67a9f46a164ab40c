#pragma once
// Reads a scene file (with its includes and templates) into a new Scene that is not yet live:
// creates the objects, applies the values written for each component, then resolves references
// and call bindings in a second pass, once every object exists. Errors are collected rather than
// thrown, so a checker can list them all; a scene with errors must not be played.
//
// The loader builds the objects and their components; reading the files (SceneReader), writing
// values onto fields (ValueApplier) and resolving references (ReferenceResolver) are its parts.
//
// The load can run at once (Load) or in steps over several frames (Begin, Step, Progress, Take).
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LoadReport.h"
#include "engine/ReferenceResolver.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneValue.h"
#include "engine/ValueApplier.h"

namespace Engine {

class Context;

struct LoadedScene {
    std::unique_ptr<Scene> scene;
    std::vector<SceneError> errors;
    // Top-level objects marked to survive scene loads, in file order.
    std::vector<SceneObject*> persistent;
    // Every file read, relative to the content folder (the scene, its includes and templates).
    std::vector<std::string> files;

    bool Ok() const { return scene != nullptr && errors.empty(); }
};

class SceneLoader {
public:
    SceneLoader(Context& context, std::filesystem::path contentDir);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The scene file of a scene name: scenes/<name>.jsonc under the content folder.
    static std::string FileOfScene(std::string_view sceneName);

    // Loads a file given relative to the content folder, all at once.
    LoadedScene Load(const std::string& file);
    // Loads scene text that is not on disk (tests, the fuzzer); includes and templates are still
    // read from the content folder. fileName is what errors call it.
    LoadedScene LoadText(std::string_view text, const std::string& fileName);

    // Stepwise: Begin, then Step until it returns true, then Take.
    void Begin(const std::string& file);
    // Does about objectBudget objects of work; true when the load is finished.
    bool Step(int objectBudget);
    bool Done() const { return stage_ == Stage::Done; }
    // From 0 (nothing read) to 1 (finished).
    float Progress() const;
    // The progress while building, with built of total objects made.
    static float BuildProgress(std::size_t built, std::size_t total);
    LoadedScene Take();

private:
    enum class Stage { Idle, Read, Build, Resolve, Done };

    void StartWithText(std::string_view text, const std::string& fileName);
    // Reads the file (or text) of the load begun and lines up its objects to build.
    void ReadPending();
    // Creates one object of the tree with its components and lines up its children.
    void BuildOne();
    // path: the object's, as errors name it.
    void BuildComponent(SceneObject& object, const std::string& path, const SceneValue& entry,
                        std::size_t index);

    Context& context_;
    std::filesystem::path contentDir_;
    Stage stage_ = Stage::Idle;
    std::string pendingFile_;
    std::string pendingText_;
    bool fromText_ = false;
    LoadedScene result_;
    LoadReport report_;
    ReferenceResolver resolver_;
    ValueApplier applier_;
    // The merged tree of top-level objects, and the objects still to build (tree order by
    // breadth, which keeps every parent's children in their written order).
    std::shared_ptr<const std::vector<SceneValue>> objects_;
    struct Job {
        const SceneValue* description;
        SceneObject* parent;
    };
    std::deque<Job> jobs_;
    std::size_t built_ = 0;
    std::size_t total_ = 0;
};

}  // namespace Engine
