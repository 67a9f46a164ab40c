/*
 * Finds settings written with their default value by copying a file's component entries into a
 * probe scene, loading that from memory and comparing each loaded component with a newly created
 * one. CheckFile drives the steps: Collect gathers the entries, ProbeScene writes an object for
 * each, and Compare judges the members that the entry writes. An entry's index ties it to its
 * probe object and to that object's load errors. CheckDefaultSettings wraps one instance as a
 * scene check, so the record of files already seen spans the scenes of a run.
 */
#include "app/DefaultSettingCheck.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "app/CounterBoundsCheck.h"
#include "app/JsoncReader.h"
#include "app/JsoncWriter.h"
#include "app/SettingComparison.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/TypeRegistry.h"

namespace Tarnwick {

namespace {

// Keys of a component entry that are not settings of its fields.
bool IsEntryKey(const std::string& key) {
    // Compare passes over these keys even where the component's type has a field of the same name.
    return key == "type" || key == "enabled";
}

// Writing the probe, finding its object and matching its errors all rely on this one spelling:
// index 2 gives "probe2".
std::string ProbeName(std::size_t index) {
    return fmt::format("probe{}", index);
}

JsoncValue Value(JsoncValue::Kind kind) {
    JsoncValue value;
    value.kind = kind;
    return value;
}

// A member whose key (and text, for a text) needs no escapes.
JsoncMember Member(const std::string& key, JsoncValue value) {
    return JsoncMember{key, "\"" + key + "\"", std::move(value)};
}

JsoncValue PlainText(const std::string& text) {
    JsoncValue value = Value(JsoncValue::Kind::Text);
    value.text = text;
    value.token = "\"" + text + "\"";
    return value;
}

// The entry with its type and only the settings that can be compared.
JsoncValue ProbeEntry(const JsoncValue& entry, const Engine::TypeInfoBase& type) {
    // Keys that name no field, or a field that cannot be compared, are dropped, so they cannot
    // cause a load error that would take the entry's other settings out of the comparison.
    JsoncValue probe = Value(JsoncValue::Kind::Object);
    for (const auto& member : entry.members) {
        const Engine::FieldInfo* field = type.FindField(member.key);
        if (member.key == "type" || (field && SettingComparison::Comparable(*field->type))) {
            probe.members.push_back(member);
        }
    }
    return probe;
}

std::string Warning(const std::string& setting) {
    return fmt::format("{}: equal to the default, so it can be left out", setting);
}

}  // namespace

// The context is held by reference and must outlive this object.
DefaultSettingCheck::DefaultSettingCheck(Engine::Context& context, std::string contentDir)
    : context_(context), contentDir_(std::move(contentDir)) {}

void DefaultSettingCheck::CheckFile(const std::string& file, std::vector<CheckProblem>& problems) {
    // The file is marked before it is read, so one that fails to parse is not tried again for the
    // next scene.
    if (!checked_.insert(file).second) {
        return;
    }
    std::ifstream in(std::filesystem::path(contentDir_) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    JsoncDocument document;
    // A file that cannot be read is already a load error of the scene.
    if (!in || !JsoncReader::Read(text.str(), document).ok || !document.root.IsObject()) {
        return;
    }
    // The entries point into document, which must stay alive and unchanged until the last Compare.
    std::vector<Entry> entries;
    // A root with "objects" holds a list placed under the path in "parent"; a root without it is
    // itself taken as the single object.
    if (const JsoncValue* objects = document.root.Find("objects")) {
        const JsoncValue* parent = document.root.Find("parent");
        const std::string parentPath = parent && parent->IsText() ? parent->text : "";
        if (objects->IsArray()) {
            for (const auto& object : objects->items) {
                Collect(object, parentPath, entries);
            }
        }
    } else {
        Collect(document.root, "", entries);
    }
    if (entries.empty()) {
        return;
    }

    Engine::SceneLoader loader(context_, contentDir_);
    const Engine::LoadedScene loaded = loader.LoadText(ProbeScene(entries), file);
    if (!loaded.scene) {
        return;
    }
    // A value the loader refused kept its default; it is a load error, not a default setting.
    std::unordered_set<std::string> refused;
    // Errors of the probe load are not passed on to problems. An error names the probe object, so
    // one refused value leaves out the whole entry.
    for (const auto& error : loaded.errors) {
        refused.insert(error.objectPath);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Engine::SceneObject* object = loaded.scene->Find(ProbeName(i));
        if (refused.contains(ProbeName(i)) || !object || object->Components().empty()) {
            continue;
        }
        // ProbeScene gives each object a single component, so the front one is the entry's.
        Compare(entries[i], *object->Components().front(), file, problems);
        // The same probe shows a counter's design values as the loader reads them.
        CheckCounterBounds(file, entries[i].objectPath, *entries[i].component,
                           *object->Components().front(), problems);
    }
}

// The objects' nesting is dropped: entries from parents and children alike become top-level
// objects, as in {"objects": [{"name": "probe0", "components": [...]}]}.
std::string DefaultSettingCheck::ProbeScene(const std::vector<Entry>& entries) {
    JsoncDocument probe;
    probe.root = Value(JsoncValue::Kind::Object);
    JsoncValue objects = Value(JsoncValue::Kind::Array);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        JsoncValue components = Value(JsoncValue::Kind::Array);
        components.items.push_back(ProbeEntry(*entries[i].component, *entries[i].type));
        JsoncValue object = Value(JsoncValue::Kind::Object);
        object.members.push_back(Member("name", PlainText(ProbeName(i))));
        object.members.push_back(Member("components", std::move(components)));
        objects.items.push_back(std::move(object));
    }
    probe.root.members.push_back(Member("objects", std::move(objects)));
    return JsoncWriter::Write(probe);
}

// Walks an object and its children depth first: parent path "Room" and name "Door" give
// "Room/Door", and a child "Lock" gives "Room/Door/Lock". Returning early for a template or a
// missing name also leaves out the children.
void DefaultSettingCheck::Collect(const JsoncValue& object, const std::string& parentPath,
                                  std::vector<Entry>& entries) const {
    const JsoncValue* name = object.IsObject() ? object.Find("name") : nullptr;
    if (!name || !name->IsText() || object.Find("template")) {
        return;
    }
    const std::string path = parentPath.empty() ? name->text : parentPath + "/" + name->text;
    if (const JsoncValue* components = object.Find("components");
        components && components->IsArray()) {
        for (const auto& entry : components->items) {
            const JsoncValue* type = entry.IsObject() ? entry.Find("type") : nullptr;
            const Engine::TypeInfoBase* info =
                type && type->IsText() ? context_.Types().Find(type->text) : nullptr;
            // Compare calls create to get the defaults, so a type without it, or an unknown type,
            // cannot be entered.
            if (info && info->create) {
                entries.push_back({path, &entry, info});
            }
        }
    }
    if (const JsoncValue* children = object.Find("children"); children && children->IsArray()) {
        for (const auto& child : children->items) {
            Collect(child, path, entries);
        }
    }
}

void DefaultSettingCheck::Compare(const Entry& entry, const Engine::Component& loaded,
                                  const std::string& file,
                                  std::vector<CheckProblem>& problems) const {
    const Engine::TypeInfoBase& type = *entry.type;
    // Has to live to the end of the method, because defaults points into it.
    const auto fresh = type.create();
    void* written = type.selfOf(const_cast<Engine::Component*>(&loaded));
    void* defaults = type.selfOf(fresh.get());
    auto warn = [&](int line, const std::string& setting) {
        problems.push_back({file, line, entry.objectPath, Warning(setting), true});
    };
    // Goes through the members as written, not the type's fields, so a default that the file never
    // mentions gives no warning.
    for (const auto& [key, keyToken, value] : entry.component->members) {
        const Engine::FieldInfo* field = IsEntryKey(key) ? nullptr : type.FindField(key);
        if (!field || !SettingComparison::Comparable(*field->type)) {
            continue;
        }
        const std::string setting = type.name + "." + key;
        void* mine = field->address(written);
        void* theirs = field->address(defaults);
        // Other kinds, and a record not written as an object, are compared as one value.
        if (field->type->kind != Engine::ValueKind::Record || !value.IsObject()) {
            if (SettingComparison::Equal(*field->type, mine, theirs)) {
                warn(value.line, setting);
            }
            continue;
        }
        // A record is read member by member: each member equal to the default can go, and the
        // whole setting when all of them can (or when it names none).
        std::vector<const JsoncMember*> same;
        for (const auto& member : value.members) {
            // A key unknown to the record is not counted as same, so it keeps the whole setting
            // from being reported.
            const Engine::FieldInfo* inner = field->type->record->FindField(member.key);
            if (inner && SettingComparison::Equal(*inner->type, inner->address(mine),
                                                  inner->address(theirs))) {
                same.push_back(&member);
            }
        }
        // With x and y written and only x equal, 1 of 2 matches and the warning names the member
        // x; with both equal there is one warning for the setting. An empty object matches as 0 of
        // 0.
        if (same.size() == value.members.size()) {
            warn(value.line, setting);
            continue;
        }
        for (const JsoncMember* member : same) {
            warn(member->value.line, setting + "." + member->key);
        }
    }
}

SceneCheck CheckDefaultSettings() {
    // One per run of the check, shared by its scenes, so that a file is checked once.
    auto check = std::make_shared<std::optional<DefaultSettingCheck>>();
    // Copies of this function share the one instance through the captured pointer.
    return [check](const CheckedScene& scene, std::vector<CheckProblem>& problems) {
        // The context and folder are known only when a scene arrives; those of the first scene
        // serve the later ones too.
        if (!*check) {
            check->emplace(scene.context, scene.contentDir);
        }
        for (const auto& file : scene.loaded.files) {
            (*check)->CheckFile(file, problems);
        }
    };
}

}  // namespace Tarnwick
