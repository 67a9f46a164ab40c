/*
 * Loads the scenes found directly in a content folder's scenes subfolder, runs a list of checks
 * over them, then prints the problems and a summary. RunContentCheck goes through the scenes
 * twice: the first pass loads them and gathers the names that persistent objects listen to, the
 * second turns load errors into problems and hands each scene that loaded to the checks. The
 * checks append to one shared list, which is printed and counted only at the end.
 */
#include "app/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/Scene.h"

namespace Tarnwick {

namespace fs = std::filesystem;

std::string CheckProblem::ToString() const {
    std::string where = line > 0 ? fmt::format("{}:{}", file, line) : file;
    return fmt::format("{}: {}{}: {}", where, warning ? "warning: " : "",
                       objectPath.empty() ? "(scene)" : objectPath, message);
}

std::vector<SceneCheck> DefaultChecks() {
    // The last entry is a call: it builds a check with its own memory of files seen, so each list
    // made here starts afresh.
    return {CheckUnansweredEvents, CheckSavedSetIds, CheckFontCoverage, CheckDefaultSettings()};
}

static void CollectPersistentListens(const Engine::LoadedScene& loaded,
                                     const Engine::TypeRegistry& types,
                                     std::vector<std::string>& names) {
    for (Engine::SceneObject* object : loaded.persistent) {
        for (auto* component : object->GetComponentsInChildren<Engine::Component>(true)) {
            for (auto& name : ListenedNames(*component, types)) {
                names.push_back(std::move(name));
            }
        }
    }
}

int RunContentCheck(Engine::Context& context, const std::string& contentDir, std::ostream& out,
                    const std::vector<SceneCheck>& checks) {
    std::vector<CheckProblem> problems;
    std::vector<std::string> sceneNames;
    std::error_code ec;
    const fs::path scenes = fs::path(contentDir) / "scenes";
    // A missing folder sets ec instead of throwing, so the loop ends at once and the empty list
    // becomes a problem below.
    for (fs::directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".jsonc") {
            sceneNames.push_back(it->path().stem().string());
        }
    }
    // Directory iteration has no set order; sorting keeps the report in the same order from run to
    // run.
    std::sort(sceneNames.begin(), sceneNames.end());
    if (sceneNames.empty()) {
        problems.push_back(
            {"scenes", 0, "",
             fmt::format("no scene files (*.jsonc) in {}", scenes.generic_string())});
    }

    // Every scene is loaded first, so that listeners of persistent objects count everywhere.
    std::vector<Engine::LoadedScene> loaded;
    std::vector<std::string> persistentListens;
    for (const auto& name : sceneNames) {
        Engine::SceneLoader loader(context, contentDir);
        loaded.push_back(loader.Load(Engine::SceneLoader::FileOfScene(name)));
        CollectPersistentListens(loaded.back(), context.Types(), persistentListens);
    }
    // Entry i of loaded belongs to sceneNames[i]. The vector no longer grows here, so references
    // into it stay valid.
    for (std::size_t i = 0; i < sceneNames.size(); ++i) {
        const auto& scene = loaded[i];
        for (const auto& e : scene.errors) {
            std::string message = e.key.empty() ? e.message : e.key + ": " + e.message;
            problems.push_back({e.file, e.line, e.objectPath, std::move(message)});
        }
        // Its load errors are already listed above, and CheckUnansweredEvents uses the scene
        // pointer without testing it.
        if (!scene.scene) {
            continue;
        }
        CheckedScene checked{sceneNames[i],
                             Engine::SceneLoader::FileOfScene(sceneNames[i]),
                             scene,
                             context.Types(),
                             persistentListens,
                             context,
                             contentDir};
        for (const auto& check : checks) {
            check(checked, problems);
        }
    }

    std::size_t warnings = 0;
    for (const auto& p : problems) {
        out << p.ToString() << "\n";
        warnings += p.warning ? 1 : 0;
    }
    // Three problems of which one is a warning give 2 errors: the summary says "2 problems" and "1
    // warning", and 2 is returned. Warnings alone return 0.
    const std::size_t errors = problems.size() - warnings;
    const char* scenesPlural = sceneNames.size() == 1 ? "" : "s";
    if (problems.empty()) {
        out << fmt::format("content is clean: {} scene{} checked\n", sceneNames.size(),
                           scenesPlural);
    } else {
        out << fmt::format("{} problem{} in {} scene{}", errors, errors == 1 ? "" : "s",
                           sceneNames.size(), scenesPlural);
        out << (warnings == 0 ? std::string()
                              : fmt::format(", {} warning{}", warnings, warnings == 1 ? "" : "s"))
            << "\n";
    }
    return static_cast<int>(errors);
}

}  // namespace Tarnwick
