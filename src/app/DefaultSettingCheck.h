#pragma once
// Finds settings that a scene file writes with the value a new component has anyway, so that
// files keep to what differs from the defaults. Each component entry's comparable settings are
// loaded into a component of a probe scene and compared, field by field (a record member by
// member), with a component fresh from the registry: a value is judged as the loader reads it,
// whatever way it is spelt.
//
// An object placed from a template, and everything under it, is passed over: its settings change
// the template's, whose value need not be the default. The probes also serve the check of a
// counter's design values against its bounds (CounterBoundsCheck), under the same rule.
#include <set>
#include <string>
#include <vector>

#include "app/ContentCheck.h"

namespace Tarnwick {

struct JsoncValue;

class DefaultSettingCheck {
public:
    DefaultSettingCheck(Engine::Context& context, std::string contentDir);

    // Checks a file given relative to the content folder; a file already checked is skipped.
    void CheckFile(const std::string& file, std::vector<CheckProblem>& problems);

private:
    struct Entry {
        std::string objectPath;
        const JsoncValue* component;
        const Engine::TypeInfoBase* type;
    };

    // One object per entry, named by its index, so that a load error points at its entry.
    static std::string ProbeScene(const std::vector<Entry>& entries);
    void Collect(const JsoncValue& object, const std::string& parentPath,
                 std::vector<Entry>& entries) const;
    void Compare(const Entry& entry, const Engine::Component& loaded, const std::string& file,
                 std::vector<CheckProblem>& problems) const;

    Engine::Context& context_;
    std::string contentDir_;
    std::set<std::string> checked_;
};

}  // namespace Tarnwick
