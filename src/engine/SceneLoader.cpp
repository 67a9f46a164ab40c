/*
 * Builds a scene from its description in stages: Read queues the top-level objects, Build takes
 * jobs from the front of the queue and adds children at its back, Resolve links references, and
 * Done waits for Take. Load and LoadText run the same Step as a stepwise caller, only with a huge
 * budget. Faults go to report_ and the work goes on with the next value or object, so one load can
 * gather many. The jobs point into the description, which objects_ keeps alive.
 */
#include "engine/SceneLoader.h"

#include <fmt/format.h>

#include <climits>

#include "engine/Context.h"
#include "engine/SceneFileCache.h"
#include "engine/SceneReader.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* SCENES_FOLDER = "scenes";
constexpr const char* SCENE_EXTENSION = ".jsonc";
// Reading a file (with its includes and templates) counts as this many objects of work.
constexpr float READ_SHARE = 0.1f;
constexpr float RESOLVE_SHARE = 0.1f;

// Counts the object and all below it: one with two children, one of which has a child of its own,
// gives 1 + 1 + 2 = 4. Children of an object that BuildOne refuses are counted but not queued, so
// built_ can end below total_.
std::size_t CountObjects(const SceneValue& object) {
    std::size_t count = 1;
    if (const SceneValue* children = object.Find("children"); children && children->IsArray()) {
        for (const auto& child : children->items) {
            count += CountObjects(child);
        }
    }
    return count;
}

}  // namespace

// Members are built in the order the class declares them: report_, then resolver_, then applier_.
// Each must come before the parts it is handed to, so keep that order there.
SceneLoader::SceneLoader(Context& context, fs::path contentDir)
    : context_(context),
      contentDir_(std::move(contentDir)),
      resolver_(report_, context.Types()),
      applier_(report_, resolver_, contentDir_) {}

SceneLoader::~SceneLoader() = default;

std::string SceneLoader::FileOfScene(std::string_view sceneName) {
    return fmt::format("{}/{}{}", SCENES_FOLDER, sceneName, SCENE_EXTENSION);
}

LoadedScene SceneLoader::Load(const std::string& file) {
    Begin(file);
    while (!Step(INT_MAX)) {
    }
    return Take();
}

LoadedScene SceneLoader::LoadText(std::string_view text, const std::string& fileName) {
    StartWithText(text, fileName);
    while (!Step(INT_MAX)) {
    }
    return Take();
}

// Drops whatever an earlier load left, an untaken scene included. No file is touched until the
// first Step, so a missing file shows up there.
void SceneLoader::Begin(const std::string& file) {
    result_ = LoadedScene{};
    report_.Reset(file);
    objects_.reset();
    jobs_.clear();
    resolver_.Clear();
    built_ = total_ = 0;
    pendingFile_ = file;
    fromText_ = false;
    stage_ = Stage::Read;
}

void SceneLoader::StartWithText(std::string_view text, const std::string& fileName) {
    Begin(fileName);
    // Set after Begin, which turns fromText_ off.
    pendingText_ = std::string(text);
    fromText_ = true;
}

float SceneLoader::Progress() const {
    switch (stage_) {
        case Stage::Idle:
        case Stage::Read:
            return 0.0f;
        case Stage::Build:
            return BuildProgress(built_, total_);
        case Stage::Resolve:
            return 1.0f - RESOLVE_SHARE;
        case Stage::Done:
            return 1.0f;
    }
    return 0.0f;
}

// With 5 of 20 objects built this is 0.1 + 0.8 * 0.25 = 0.3. No objects at all count as all built,
// 0.9, the value Progress also gives while resolving.
float SceneLoader::BuildProgress(std::size_t built, std::size_t total) {
    const float share = 1.0f - READ_SHARE - RESOLVE_SHARE;
    const float part = total == 0 ? 1.0f : static_cast<float>(built) / total;
    return READ_SHARE + share * part;
}

// The budget limits building alone; reading and resolving each run whole within one call. With 25
// objects and a budget of 10, the first call reads and builds 10, the second builds 10, and the
// third builds 5, resolves and returns true.
bool SceneLoader::Step(int objectBudget) {
    // A stage that ends within the budget goes straight on to the next one, so that a scene
    // smaller than the budget is loaded in a single step.
    if (stage_ == Stage::Read) {
        ReadPending();
        stage_ = Stage::Build;
    }
    if (stage_ == Stage::Build) {
        for (int done = 0; done < objectBudget && !jobs_.empty(); ++done) {
            BuildOne();
        }
        if (!jobs_.empty()) {
            return false;
        }
        stage_ = Stage::Resolve;
    }
    if (stage_ == Stage::Resolve) {
        // Runs even when building reported errors, so that faults in references are listed along
        // with them.
        resolver_.ResolveAll(*result_.scene);
        stage_ = Stage::Done;
    }
    return true;
}

void SceneLoader::ReadPending() {
    // Text goes round the cache both ways: it has no file whose stamp could show a change.
    std::shared_ptr<const SceneFileCache::Entry> cached =
        fromText_ ? nullptr : SceneFileCache::Find(contentDir_, pendingFile_);
    if (cached) {
        // A hit runs no reader, so the file list is filled in here: values name their file by
        // index into it, and Take hands it out.
        report_.files = cached->files;
    } else {
        SceneReader reader(report_, contentDir_);
        auto entry = std::make_shared<SceneFileCache::Entry>();
        entry->description =
            fromText_ ? reader.ReadText(pendingText_, pendingFile_) : reader.Read(pendingFile_);
        entry->files = report_.files;
        cached = entry;
        // A hit brings no errors with it, so keeping a faulty read would make the next load of the
        // file look faultless.
        if (!fromText_ && report_.errors.empty()) {
            SceneFileCache::Keep(contentDir_, pendingFile_, cached);
        }
    }
    pendingText_.clear();
    // Stays valid after this call: objects_ points at read.objects but shares ownership of the
    // whole entry, so a Clear of the cache between steps leaves the jobs' pointers good.
    const SceneReader::Description& read = cached->description;
    // A file that gives no name is called after itself: "scenes/survival.jsonc" becomes
    // "survival".
    const std::string sceneName =
        read.sceneName.empty() ? fs::path(pendingFile_).stem().string() : read.sceneName;
    result_.scene = std::make_unique<Scene>(context_, sceneName);
    // Shared with the cache and never changed: the jobs point into it.
    objects_ = std::shared_ptr<const std::vector<SceneValue>>(cached, &read.objects);
    for (const auto& object : *objects_) {
        total_ += CountObjects(object);
        jobs_.push_back({&object, &result_.scene->Root()});
    }
}

// Call it only once Step has returned true: earlier, it hands out a half-built scene that can
// still pass Ok, as its references were not yet looked at. The persistent pointers stay good,
// since moving the unique_ptr leaves the scene where it is.
LoadedScene SceneLoader::Take() {
    LoadedScene out = std::move(result_);
    out.files = std::move(report_.files);
    out.errors = std::move(report_.errors);
    result_ = LoadedScene{};
    report_.Reset("");
    resolver_.Clear();
    jobs_.clear();
    objects_.reset();
    stage_ = Stage::Idle;
    return out;
}

void SceneLoader::BuildOne() {
    // Copied, because pop_front destroys the queued one. A refused object still counts as built,
    // but its components and children are neither made nor checked.
    Job job = jobs_.front();
    jobs_.pop_front();
    ++built_;
    const SceneValue& description = *job.description;
    const std::string parentPath = job.parent->Path();
    if (!description.IsObject()) {
        report_.Error(description, parentPath, "",
                      WrongKind("an object { \"name\": ... }", description));
        return;
    }
    const SceneValue* name = description.Find("name");
    if (!name) {
        report_.Error(description, parentPath, "name", "an object needs a name");
        return;
    }
    if (!name->IsText() || !SceneReader::IsValidName(name->text)) {
        report_.Error(*name, parentPath, "name",
                      name->IsText()
                          ? fmt::format("the name \"{}\" is empty or holds a \"/\"", name->text)
                          : WrongKind("a text", *name));
        return;
    }
    // The first sibling in written order wins. No object exists yet to give the path, so it is put
    // together here: "Stats" under "Gear" is "Gear/Stats", at the top level just "Stats".
    if (job.parent->FindChild(name->text)) {
        const std::string path = parentPath.empty() ? name->text : parentPath + "/" + name->text;
        report_.Error(*name, path, "name",
                      fmt::format("duplicate sibling name \"{}\": names of siblings must differ",
                                  name->text));
        return;
    }
    SceneObject* object = result_.scene->CreateObject(name->text, job.parent);
    const std::string path = object->Path();
    // Counts faulty entries too, so "components[2]" in an error is the third one written.
    std::size_t componentIndex = 0;
    for (const auto& [key, value] : description.members) {
        if (key == "name") {
            continue;
        }
        if (key == "active") {
            if (value.kind != SceneValue::Kind::Bool) {
                report_.Error(value, path, key, WrongKind("true or false", value));
            } else {
                object->SetActive(value.boolValue);
            }
        } else if (key == "tags") {
            if (!value.IsArray()) {
                report_.Error(value, path, key, WrongKind("a list of texts", value));
                continue;
            }
            for (const auto& tag : value.items) {
                if (!tag.IsText()) {
                    report_.Error(tag, path, key, WrongKind("a text", tag));
                } else {
                    object->AddTag(tag.text);
                }
            }
        } else if (key == "persistent") {
            if (value.kind != SceneValue::Kind::Bool) {
                report_.Error(value, path, key, WrongKind("true or false", value));
            } else if (value.boolValue && job.parent != &result_.scene->Root()) {
                // Only true is refused on a nested object; an explicit false is accepted there.
                report_.Error(value, path, key, "only a top-level object can survive scene loads");
            } else if (value.boolValue) {
                result_.persistent.push_back(object);
            }
        } else if (key == "components") {
            if (!value.IsArray()) {
                report_.Error(value, path, key, WrongKind("a list of components", value));
                continue;
            }
            for (const auto& entry : value.items) {
                BuildComponent(*object, path, entry, componentIndex++);
            }
        } else if (key == "children") {
            if (!value.IsArray()) {
                report_.Error(value, path, key, WrongKind("a list of objects", value));
                continue;
            }
            for (const auto& child : value.items) {
                // Queued behind everything already waiting: for A with child A1 and then B, the
                // order is A, B, A1. The parent exists by the time its children come up.
                jobs_.push_back({&child, object});
            }
        } else {
            report_.Error(value, path, key, fmt::format("unknown key \"{}\" of an object", key));
        }
    }
}

void SceneLoader::BuildComponent(SceneObject& object, const std::string& path,
                                 const SceneValue& entry, std::size_t index) {
    // Made only for an error: most components have none.
    const auto slot = [index] { return fmt::format("components[{}]", index); };
    if (!entry.IsObject()) {
        report_.Error(entry, path, slot(), WrongKind("a component { \"type\": ... }", entry));
        return;
    }
    const SceneValue* type = entry.Find("type");
    if (!type || !type->IsText()) {
        // The error points at the wrong value if there is one, else at the whole entry.
        report_.Error(type ? *type : entry, path, slot() + ".type",
                      "a component needs a type name");
        return;
    }
    const TypeInfoBase* info = context_.Types().Find(type->text);
    // A registered type with no create function is reported like an unregistered one.
    if (!info || !info->create) {
        report_.Error(*type, path, slot() + ".type",
                      fmt::format("unknown type \"{}\"", type->text));
        return;
    }
    Component* component = object.AddComponent(info->create());
    // Field addresses are worked out from what selfOf returns, not from the Component pointer.
    void* self = info->selfOf(component);
    for (const auto& [key, value] : entry.members) {
        if (key == "type") {
            continue;
        }
        std::string fieldKey;
        // For "MultipleRemaining.remainingCount" this reserves 17 + 1 + 14 = 32 characters at
        // once.
        fieldKey.reserve(info->name.size() + 1 + key.size());
        fieldKey.append(info->name).append(1, '.').append(key);
        const FieldInfo* field = info->FindField(key);
        // A type's own field called "enabled" goes before the switch every component has.
        if (!field && key == "enabled") {
            if (value.kind != SceneValue::Kind::Bool) {
                report_.Error(value, path, fieldKey, WrongKind("true or false", value));
            } else {
                component->SetEnabled(value.boolValue);
            }
            continue;
        }
        if (!field) {
            report_.Error(value, path, fieldKey,
                          fmt::format("unknown field \"{}\" of {}", key, info->name));
            continue;
        }
        // A bad value does not undo the component: it stays with its other fields applied, and the
        // error makes the load fail as a whole.
        applier_.Apply(field->address(self), *field->type, value,
                       ValueSite{&value, path, std::move(fieldKey), &object});
    }
}

}  // namespace Engine
