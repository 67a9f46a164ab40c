#pragma once
// tarnwick check: loads every scene of a content folder and lists what would go wrong in play:
// load errors, listener-required events that nothing in the scene answers, counters of a saved
// set that share a unique id, and texts the font cannot draw; and warns of settings written with
// their default value.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/SceneLoader.h"

namespace Tarnwick {

struct CheckProblem {
    std::string file;
    int line = 0;  // 0 when the problem is about the loaded scene rather than a line
    std::string objectPath;
    std::string message;
    // Harmless but worth a change (a setting equal to its default): listed, yet the content
    // still passes.
    bool warning = false;

    std::string ToString() const;
};

struct CheckedScene {
    std::string name;
    std::string file;
    const Engine::LoadedScene& loaded;
    const Engine::TypeRegistry& types;
    // Listened names of the objects that survive scene loads, from every scene: they answer in
    // the scenes loaded after theirs.
    const std::vector<std::string>& persistentListens;
    Engine::Context& context;
    const std::string& contentDir;
};

using SceneCheck = std::function<void(const CheckedScene&, std::vector<CheckProblem>&)>;

// Every listener-required raise of the scene (fixed raisers declared with Raises, design-time names
// declared with RaisesNamedBy) that no listener of the scene answers.
void CheckUnansweredEvents(const CheckedScene& scene, std::vector<CheckProblem>& problems);
// Counters of one saved set whose unique ids are equal.
void CheckSavedSetIds(const CheckedScene& scene, std::vector<CheckProblem>& problems);
// Characters of the scene's texts that the game's font cannot draw.
void CheckFontCoverage(const CheckedScene& scene, std::vector<CheckProblem>& problems);
// Warnings of settings equal to their component's default, in every file the scenes read (each
// file once, however many scenes read it).
SceneCheck CheckDefaultSettings();

// The event names a component answers, by its reflected declarations and settings.
std::vector<std::string> ListenedNames(const Engine::Component& component,
                                       const Engine::TypeRegistry& types);

// Checks every scenes/*.jsonc of the content folder (included parts live in subfolders and are
// read through their scene); writes one line per problem and a summary. Returns the number of
// problems that are not warnings.
int RunContentCheck(Engine::Context& context, const std::string& contentDir, std::ostream& out,
                    const std::vector<SceneCheck>& checks);
std::vector<SceneCheck> DefaultChecks();

}  // namespace Tarnwick
