#include "engine/SceneLoader.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Binding.h"
#include "engine/Context.h"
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

std::string KindOf(const SceneValue& value) {
    return SceneValue::KindName(value.kind);
}

std::string WrongKind(const char* expected, const SceneValue& value) {
    return fmt::format("wrong kind of value: expected {}, found {}", expected, KindOf(value));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool ParseHexColour(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool IsValidName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos;
}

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

struct SceneLoader::Where {
    const SceneValue* at;
    std::string path;
    std::string key;
    SceneObject* owner = nullptr;  // the object whose component holds the value
};

struct SceneLoader::Pending {
    bool isBinding = false;
    void* address = nullptr;
    const ValueType* type = nullptr;
    const SceneValue* value = nullptr;
    Where where;
};

SceneLoader::SceneLoader(Context& context, fs::path contentDir)
    : context_(context), contentDir_(std::move(contentDir)) {}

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

void SceneLoader::Begin(const std::string& file) {
    result_ = LoadedScene{};
    templateCache_.clear();
    objects_.clear();
    jobs_.clear();
    pending_.clear();
    built_ = total_ = 0;
    pendingFile_ = file;
    fromText_ = false;
    stage_ = Stage::Read;
}

void SceneLoader::StartWithText(std::string_view text, const std::string& fileName) {
    Begin(fileName);
    pendingText_ = std::string(text);
    fromText_ = true;
}

float SceneLoader::Progress() const {
    switch (stage_) {
        case Stage::Idle:
        case Stage::Read:
            return 0.0f;
        case Stage::Build: {
            const float share = 1.0f - READ_SHARE - RESOLVE_SHARE;
            const float part = total_ == 0 ? 1.0f : static_cast<float>(built_) / total_;
            return READ_SHARE + share * part;
        }
        case Stage::Resolve:
            return 1.0f - RESOLVE_SHARE;
        case Stage::Done:
            return 1.0f;
    }
    return 0.0f;
}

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
        ResolveAll();
        stage_ = Stage::Done;
    }
    return true;
}

void SceneLoader::ReadPending() {
    std::string sceneName = fs::path(pendingFile_).stem().string();
    result_.scene = std::make_unique<Scene>(context_, sceneName);
    SceneValue root;
    bool read = false;
    if (fromText_) {
        result_.files.push_back(pendingFile_);
        auto parsed = SceneValue::Parse(pendingText_, 0, root);
        read = parsed.ok;
        if (!read) {
            result_.errors.push_back({pendingFile_, parsed.line, "", "", parsed.error});
        }
        pendingText_.clear();
    } else {
        read = ReadFile(pendingFile_, -1, 0, root);
    }
    if (read) {
        ReadScene(root);
    }
    for (const auto& object : objects_) {
        total_ += CountObjects(object);
        jobs_.push_back({&object, &result_.scene->Root()});
    }
}

LoadedScene SceneLoader::Take() {
    LoadedScene out = std::move(result_);
    result_ = LoadedScene{};
    pending_.clear();
    jobs_.clear();
    objects_.clear();
    templateCache_.clear();
    stage_ = Stage::Idle;
    return out;
}

void SceneLoader::Error(const SceneValue& at, const std::string& path, const std::string& key,
                        std::string message) {
    const std::string& file =
        at.file >= 0 && static_cast<std::size_t>(at.file) < result_.files.size()
            ? result_.files[at.file]
            : pendingFile_;
    result_.errors.push_back({file, at.line, path, key, std::move(message)});
}

void SceneLoader::Error(const Where& where, std::string message) {
    Error(*where.at, where.path, where.key, std::move(message));
}

// ---- Reading and merging ----------------------------------------------------------------------

std::string SceneLoader::ResolveRelative(const std::string& from, const std::string& path) const {
    if (path.empty() || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return {};
    }
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
        return {};
    }
    for (const auto& part : p) {
        if (part == "..") {
            return {};
        }
    }
    fs::path base = from.empty() ? fs::path() : fs::path(from).parent_path();
    return (base / p).lexically_normal().generic_string();
}

bool SceneLoader::ReadFile(const std::string& file, int fromFile, int fromLine, SceneValue& out) {
    const int index = static_cast<int>(result_.files.size());
    result_.files.push_back(file);
    std::ifstream in(contentDir_ / file, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(contentDir_ / file, ec)) {
        SceneValue where;
        where.file = fromFile < 0 ? index : fromFile;
        where.line = fromLine;
        Error(where, "", "", fmt::format("cannot read the file \"{}\"", file));
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto parsed = SceneValue::Parse(buffer.str(), index, out);
    if (!parsed.ok) {
        SceneValue where;
        where.file = index;
        where.line = parsed.line;
        Error(where, "", "", parsed.error);
        return false;
    }
    return true;
}

void SceneLoader::ReadScene(SceneValue& root) {
    if (!root.IsObject()) {
        Error(root, "", "",
              "a scene file holds one object: { \"scene\": ..., \"objects\": [...] }");
        return;
    }
    std::vector<std::string> chain{result_.files.front()};
    const SceneValue* includes = nullptr;
    for (auto& [key, value] : root.members) {
        if (key == "scene") {
            if (!value.IsText() || !IsValidName(value.text)) {
                Error(value, "", key, WrongKind("a scene name", value));
            } else {
                result_.scene = std::make_unique<Scene>(context_, value.text);
            }
        } else if (key == "include") {
            includes = &value;
        } else if (key == "objects") {
            if (!value.IsArray()) {
                Error(value, "", key, WrongKind("a list of objects", value));
                continue;
            }
            for (auto& object : value.items) {
                objects_.push_back(std::move(object));
            }
        } else {
            Error(value, "", key, fmt::format("unknown key \"{}\" in a scene file", key));
        }
    }
    // Includes after the file's own objects, so an included part can go under one of them.
    if (includes) {
        if (!includes->IsArray()) {
            Error(*includes, "", "include", WrongKind("a list of file names", *includes));
        } else {
            for (const auto& entry : includes->items) {
                if (!entry.IsText()) {
                    Error(entry, "", "include", WrongKind("a file name", entry));
                    continue;
                }
                ReadInclude(ResolveRelative(result_.files.front(), entry.text), entry, chain);
            }
        }
    }
    std::vector<std::string> templates;
    for (auto& object : objects_) {
        object = Expand(std::move(object), templates, "");
    }
}

// Finds a top-level object or a descendant by a path of names in the unbuilt tree.
static SceneValue* FindDescription(std::vector<SceneValue>& objects, std::string_view path) {
    std::vector<SceneValue>* level = &objects;
    SceneValue* found = nullptr;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        found = nullptr;
        if (!level) {
            return nullptr;
        }
        for (auto& candidate : *level) {
            const SceneValue* name = candidate.Find("name");
            if (name && name->IsText() && name->text == part) {
                found = &candidate;
                break;
            }
        }
        if (!found) {
            return nullptr;
        }
        SceneValue* children = found->Find("children");
        if (!children) {
            SceneValue list;
            list.kind = SceneValue::Kind::Array;
            list.file = found->file;
            list.line = found->line;
            found->Set("children", std::move(list));
            children = found->Find("children");
        }
        level = children->IsArray() ? &children->items : nullptr;
    }
    return found;
}

void SceneLoader::ReadInclude(const std::string& file, const SceneValue& at,
                              std::vector<std::string>& chain) {
    if (file.empty()) {
        Error(
            at, "", "include",
            fmt::format("bad include \"{}\": a path inside the content folder is needed", at.text));
        return;
    }
    for (const auto& open : chain) {
        if (open == file) {
            Error(at, "", "include", fmt::format("bad include \"{}\": it includes itself", file));
            return;
        }
    }
    SceneValue root;
    if (!ReadFile(file, at.file, at.line, root)) {
        return;
    }
    if (!root.IsObject()) {
        Error(root, "", "", "an included file holds one object: { \"objects\": [...] }");
        return;
    }
    chain.push_back(file);
    std::vector<SceneValue>* target = &objects_;
    std::string parentPath;
    for (const auto& [key, value] : root.members) {
        if (key == "parent") {
            if (!value.IsText()) {
                Error(value, "", key, WrongKind("an object path", value));
                continue;
            }
            SceneValue* parent = FindDescription(objects_, value.text);
            SceneValue* children = parent ? parent->Find("children") : nullptr;
            if (!children || !children->IsArray()) {
                Error(value, "", key,
                      fmt::format("unresolved reference: no object at \"{}\" to include under",
                                  value.text));
                target = nullptr;
            } else {
                target = &children->items;
                parentPath = value.text;
            }
        }
    }
    for (const auto& [key, value] : root.members) {
        if (key == "parent") {
            continue;
        }
        if (key == "objects") {
            if (!value.IsArray()) {
                Error(value, parentPath, key, WrongKind("a list of objects", value));
            } else if (target) {
                for (const auto& object : value.items) {
                    target->push_back(object);
                }
            }
        } else if (key == "include") {
            if (!value.IsArray()) {
                Error(value, "", key, WrongKind("a list of file names", value));
                continue;
            }
            for (const auto& entry : value.items) {
                if (!entry.IsText()) {
                    Error(entry, "", key, WrongKind("a file name", entry));
                    continue;
                }
                ReadInclude(ResolveRelative(file, entry.text), entry, chain);
            }
        } else {
            Error(value, "", key, fmt::format("unknown key \"{}\" in an included file", key));
        }
    }
    chain.pop_back();
}

SceneValue SceneLoader::Expand(SceneValue object, std::vector<std::string>& templates,
                               const std::string& parentPath) {
    if (!object.IsObject()) {
        return object;
    }
    std::string path = parentPath;
    if (const SceneValue* name = object.Find("name"); name && name->IsText()) {
        path = parentPath.empty() ? name->text : parentPath + "/" + name->text;
    }
    SceneValue result;
    bool merged = false;
    if (const SceneValue* use = object.Find("template")) {
        const std::string file = use->IsText() ? ResolveRelative("", use->text) : std::string();
        bool cycle = false;
        for (const auto& open : templates) {
            cycle = cycle || open == file;
        }
        if (!use->IsText()) {
            Error(*use, path, "template", WrongKind("a template file name", *use));
        } else if (file.empty()) {
            Error(*use, path, "template",
                  fmt::format("bad template \"{}\": a path inside the content folder is needed",
                              use->text));
        } else if (cycle) {
            Error(*use, path, "template", fmt::format("bad template \"{}\": it uses itself", file));
        } else {
            auto cached = templateCache_.find(file);
            if (cached == templateCache_.end()) {
                SceneValue root;
                if (!ReadFile(file, use->file, use->line, root)) {
                    root = SceneValue{};
                } else if (!root.IsObject()) {
                    Error(root, "", "", "a template file holds one object");
                    root = SceneValue{};
                }
                cached = templateCache_.emplace(file, std::move(root)).first;
            }
            if (cached->second.IsObject()) {
                templates.push_back(file);
                SceneValue base = Expand(cached->second, templates, parentPath);
                templates.pop_back();
                result = Merge(base, object);
                merged = true;
            }
        }
        if (!merged) {
            result = std::move(object);
        }
        auto& members = result.members;
        std::erase_if(members, [](const auto& m) { return m.first == "template"; });
    } else {
        result = std::move(object);
    }
    if (SceneValue* children = result.Find("children"); children && children->IsArray()) {
        for (auto& child : children->items) {
            child = Expand(std::move(child), templates, path);
        }
    }
    return result;
}

SceneValue SceneLoader::Merge(const SceneValue& base, const SceneValue& over) {
    SceneValue result = base;
    result.file = over.file;
    result.line = over.line;
    for (const auto& [key, value] : over.members) {
        if (key == "template") {
            continue;
        }
        SceneValue* mine = result.Find(key);
        if (key == "components" && mine && mine->IsArray() && value.IsArray()) {
            // The n-th override of a type changes the n-th component of that type.
            std::map<std::string, int> seen;
            for (const auto& entry : value.items) {
                const SceneValue* type = entry.Find("type");
                SceneValue* match = nullptr;
                if (entry.IsObject() && type && type->IsText()) {
                    int wanted = seen[type->text]++;
                    for (auto& candidate : mine->items) {
                        const SceneValue* t = candidate.Find("type");
                        if (t && t->IsText() && t->text == type->text && wanted-- == 0) {
                            match = &candidate;
                            break;
                        }
                    }
                }
                if (match) {
                    for (const auto& [field, v] : entry.members) {
                        match->Set(field, v);
                    }
                } else {
                    mine->items.push_back(entry);
                }
            }
        } else if (key == "children" && mine && mine->IsArray() && value.IsArray()) {
            for (const auto& child : value.items) {
                const SceneValue* name = child.Find("name");
                SceneValue* match = nullptr;
                if (child.IsObject() && name && name->IsText() && !child.Find("template")) {
                    for (auto& candidate : mine->items) {
                        const SceneValue* n = candidate.Find("name");
                        if (n && n->IsText() && n->text == name->text) {
                            match = &candidate;
                            break;
                        }
                    }
                }
                if (match) {
                    *match = Merge(*match, child);
                } else {
                    mine->items.push_back(child);
                }
            }
        } else {
            result.Set(key, value);
        }
    }
    return result;
}

// ---- Building ---------------------------------------------------------------------------------

void SceneLoader::BuildOne() {
    Job job = jobs_.front();
    jobs_.pop_front();
    ++built_;
    const SceneValue& description = *job.description;
    const std::string parentPath = job.parent->Path();
    if (!description.IsObject()) {
        Error(description, parentPath, "", WrongKind("an object { \"name\": ... }", description));
        return;
    }
    const SceneValue* name = description.Find("name");
    if (!name) {
        Error(description, parentPath, "name", "an object needs a name");
        return;
    }
    if (!name->IsText() || !IsValidName(name->text)) {
        Error(*name, parentPath, "name",
              name->IsText() ? fmt::format("the name \"{}\" is empty or holds a \"/\"", name->text)
                             : WrongKind("a text", *name));
        return;
    }
    if (job.parent->FindChild(name->text)) {
        const std::string path = parentPath.empty() ? name->text : parentPath + "/" + name->text;
        Error(*name, path, "name",
              fmt::format("duplicate sibling name \"{}\": names of siblings must differ",
                          name->text));
        return;
    }
    SceneObject* object = result_.scene->CreateObject(name->text, job.parent);
    const std::string path = object->Path();
    std::size_t componentIndex = 0;
    for (const auto& [key, value] : description.members) {
        if (key == "name") {
            continue;
        }
        if (key == "active") {
            if (value.kind != SceneValue::Kind::Bool) {
                Error(value, path, key, WrongKind("true or false", value));
            } else {
                object->SetActive(value.boolValue);
            }
        } else if (key == "tags") {
            if (!value.IsArray()) {
                Error(value, path, key, WrongKind("a list of texts", value));
                continue;
            }
            for (const auto& tag : value.items) {
                if (!tag.IsText()) {
                    Error(tag, path, key, WrongKind("a text", tag));
                } else {
                    object->AddTag(tag.text);
                }
            }
        } else if (key == "persistent") {
            if (value.kind != SceneValue::Kind::Bool) {
                Error(value, path, key, WrongKind("true or false", value));
            } else if (value.boolValue && job.parent != &result_.scene->Root()) {
                Error(value, path, key, "only a top-level object can survive scene loads");
            } else if (value.boolValue) {
                result_.persistent.push_back(object);
            }
        } else if (key == "components") {
            if (!value.IsArray()) {
                Error(value, path, key, WrongKind("a list of components", value));
                continue;
            }
            for (const auto& entry : value.items) {
                BuildComponent(*object, entry, componentIndex++);
            }
        } else if (key == "children") {
            if (!value.IsArray()) {
                Error(value, path, key, WrongKind("a list of objects", value));
                continue;
            }
            for (const auto& child : value.items) {
                jobs_.push_back({&child, object});
            }
        } else {
            Error(value, path, key, fmt::format("unknown key \"{}\" of an object", key));
        }
    }
}

void SceneLoader::BuildComponent(SceneObject& object, const SceneValue& entry, std::size_t index) {
    const std::string path = object.Path();
    const std::string slot = fmt::format("components[{}]", index);
    if (!entry.IsObject()) {
        Error(entry, path, slot, WrongKind("a component { \"type\": ... }", entry));
        return;
    }
    const SceneValue* type = entry.Find("type");
    if (!type || !type->IsText()) {
        Error(type ? *type : entry, path, slot + ".type", "a component needs a type name");
        return;
    }
    const TypeInfoBase* info = context_.Types().Find(type->text);
    if (!info || !info->create) {
        Error(*type, path, slot + ".type", fmt::format("unknown type \"{}\"", type->text));
        return;
    }
    Component* component = object.AddComponent(info->create());
    void* self = info->selfOf(component);
    for (const auto& [key, value] : entry.members) {
        if (key == "type") {
            continue;
        }
        const std::string fieldKey = info->name + "." + key;
        const FieldInfo* field = info->FindField(key);
        if (!field && key == "enabled") {
            if (value.kind != SceneValue::Kind::Bool) {
                Error(value, path, fieldKey, WrongKind("true or false", value));
            } else {
                component->SetEnabled(value.boolValue);
            }
            continue;
        }
        if (!field) {
            Error(value, path, fieldKey,
                  fmt::format("unknown field \"{}\" of {}", key, info->name));
            continue;
        }
        Apply(field->address(self), *field->type, value, Where{&value, path, fieldKey, &object});
    }
}

bool SceneLoader::CheckAsset(const SceneValue& value, const Where& where) {
    if (!value.IsText()) {
        Error(where, WrongKind("a file path under the content folder", value));
        return false;
    }
    if (value.text.empty()) {
        return true;
    }
    const std::string file = ResolveRelative("", value.text);
    if (file.empty()) {
        Error(where,
              fmt::format("bad asset path \"{}\": a path inside the content folder is needed",
                          value.text));
        return false;
    }
    std::error_code ec;
    if (!fs::is_regular_file(contentDir_ / file, ec)) {
        Error(where, fmt::format("asset not found: \"{}\"", file));
        return false;
    }
    return true;
}

void SceneLoader::Apply(void* address, const ValueType& type, const SceneValue& value,
                        const Where& where) {
    switch (type.kind) {
        case ValueKind::Int:
            if (value.kind != SceneValue::Kind::Integer) {
                Error(where, WrongKind("a whole number", value));
            } else if (value.integerValue < INT_MIN || value.integerValue > INT_MAX) {
                Error(where, fmt::format("the number {} is too large", value.integerValue));
            } else {
                *static_cast<int*>(address) = static_cast<int>(value.integerValue);
            }
            return;
        case ValueKind::Float:
            if (!value.IsNumber()) {
                Error(where, WrongKind("a number", value));
            } else if (!std::isfinite(static_cast<float>(value.numberValue))) {
                Error(where, "the number is too large");
            } else {
                *static_cast<float*>(address) = static_cast<float>(value.numberValue);
            }
            return;
        case ValueKind::Bool:
            if (value.kind != SceneValue::Kind::Bool) {
                Error(where, WrongKind("true or false", value));
            } else {
                *static_cast<bool*>(address) = value.boolValue;
            }
            return;
        case ValueKind::Text:
            if (!value.IsText()) {
                Error(where, WrongKind("a text", value));
            } else {
                *static_cast<std::string*>(address) = value.text;
            }
            return;
        case ValueKind::Colour: {
            Color colour;
            bool ok = false;
            if (value.IsText()) {
                ok = ParseHexColour(value.text, colour);
            } else if (value.IsArray() && (value.items.size() == 3 || value.items.size() == 4)) {
                float channels[4] = {1, 1, 1, 1};
                ok = true;
                for (std::size_t i = 0; i < value.items.size(); ++i) {
                    const auto& c = value.items[i];
                    ok = ok && c.IsNumber() && c.numberValue >= 0 && c.numberValue <= 1;
                    channels[i] = ok ? static_cast<float>(c.numberValue) : 0;
                }
                colour = Color{channels[0], channels[1], channels[2], channels[3]};
            }
            if (!ok) {
                Error(where,
                      "wrong kind of value: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" "
                      "or [r, g, b, a] from 0 to 1");
            } else {
                *static_cast<Color*>(address) = colour;
            }
            return;
        }
        case ValueKind::Sprite:
            if (CheckAsset(value, where)) {
                static_cast<SpriteRef*>(address)->path = value.text;
            }
            return;
        case ValueKind::Sound:
            if (CheckAsset(value, where)) {
                static_cast<SoundRef*>(address)->path = value.text;
            }
            return;
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            if (value.IsNull()) {
                return;
            }
            if (!value.IsText()) {
                Error(where, WrongKind("an object path", value));
                return;
            }
            pending_.push_back(Pending{false, address, &type, &value, where});
            return;
        case ValueKind::Binding:
            if (!value.IsObject()) {
                Error(where, WrongKind("a call { \"target\": ..., \"call\": ... }", value));
                return;
            }
            pending_.push_back(Pending{true, address, &type, &value, where});
            return;
        case ValueKind::List:
        case ValueKind::Array: {
            if (!value.IsArray()) {
                Error(where, WrongKind("a list", value));
                return;
            }
            const bool fixed = type.kind == ValueKind::Array;
            if (fixed && value.items.size() > type.fixedSize) {
                Error(where, fmt::format("too many values: {} slots, {} given", type.fixedSize,
                                         value.items.size()));
                return;
            }
            if (!fixed) {
                type.resize(address, value.items.size());
            }
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                // An empty slot of a fixed array keeps its default.
                if (fixed && value.items[i].IsNull()) {
                    continue;
                }
                Apply(type.at(address, i), *type.element, value.items[i],
                      Where{&value.items[i], where.path, fmt::format("{}[{}]", where.key, i),
                            where.owner});
            }
            return;
        }
        case ValueKind::Record:
            ApplyRecord(address, *type.record, value, where);
            return;
    }
}

void SceneLoader::ApplyRecord(void* address, const TypeInfoBase& record, const SceneValue& value,
                              const Where& where) {
    if (!value.IsObject()) {
        Error(where, WrongKind("an object of fields", value));
        return;
    }
    for (const auto& [key, member] : value.members) {
        const FieldInfo* field = record.FindField(key);
        const std::string key2 = where.key + "." + key;
        if (!field) {
            Error(member, where.path, key2, fmt::format("unknown field \"{}\" of the record", key));
            continue;
        }
        Apply(field->address(address), *field->type, member,
              Where{&member, where.path, key2, where.owner});
    }
}

// ---- Resolving --------------------------------------------------------------------------------

// "." is the object holding the value, ".." its parent, "./Title" a child: paths that keep
// working wherever a template is placed.
static SceneObject* FindRelative(SceneObject& owner, std::string_view path) {
    SceneObject* current = &owner;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        current = part == ".." ? current->Parent() : current->FindChild(part);
    }
    return current;
}

void SceneLoader::ResolveAll() {
    for (const auto& p : pending_) {
        if (p.isBinding) {
            ResolveBinding(p);
        } else {
            ResolveReference(p);
        }
    }
    pending_.clear();
}

SceneObject* SceneLoader::FindPath(const SceneValue& value, const Where& where, const char* what) {
    if (!value.IsText()) {
        Error(where, WrongKind(what, value));
        return nullptr;
    }
    SceneObject* found = nullptr;
    if (value.text.starts_with('.') && where.owner) {
        found = FindRelative(*where.owner, value.text);
    } else if (!value.text.empty()) {
        found = result_.scene->Find(value.text);
    }
    if (!found || found == &result_.scene->Root()) {
        Error(where, fmt::format("unresolved reference: no object at \"{}\"", value.text));
        return nullptr;
    }
    return found;
}

void SceneLoader::ResolveReference(const Pending& p) {
    if (p.value->text.empty()) {
        return;  // written as "" for none
    }
    SceneObject* target = FindPath(*p.value, p.where, "an object path");
    if (!target) {
        return;
    }
    if (p.type->kind == ValueKind::ObjectRef) {
        *static_cast<SceneObject**>(p.address) = target;
        return;
    }
    if (!p.type->assignComponent(p.address, target)) {
        const TypeInfoBase* wanted = context_.Types().Find(p.type->refType);
        Error(p.where, fmt::format("unresolved reference: \"{}\" has no {} component",
                                   p.value->text, wanted ? wanted->name : std::string("matching")));
    }
}

void SceneLoader::ResolveBinding(const Pending& p) {
    const SceneValue& value = *p.value;
    const SceneValue* targetValue = nullptr;
    const SceneValue* callValue = nullptr;
    const SceneValue* argValue = nullptr;
    for (const auto& [key, member] : value.members) {
        if (key == "target") {
            targetValue = &member;
        } else if (key == "call") {
            callValue = &member;
        } else if (key == "arg") {
            argValue = &member;
        } else {
            Error(member, p.where.path, p.where.key + "." + key,
                  fmt::format("unknown key \"{}\" of a call (target, call, arg)", key));
        }
    }
    if (!targetValue || !callValue) {
        Error(p.where, "a call needs a \"target\" and a \"call\"");
        return;
    }
    const Where at{targetValue, p.where.path, p.where.key + ".target", p.where.owner};
    const Where callAt{callValue, p.where.path, p.where.key + ".call", p.where.owner};
    if (!callValue->IsText()) {
        Error(callAt, WrongKind("\"Type.Method\"", *callValue));
        return;
    }
    SceneObject* target = FindPath(*targetValue, at, "an object path");
    if (!target) {
        return;
    }
    const std::string& call = callValue->text;
    const auto dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        Error(callAt, fmt::format("method cannot be bound: \"{}\" is not \"Type.Method\"", call));
        return;
    }
    const std::string typeName = call.substr(0, dot);
    const std::string methodName = call.substr(dot + 1);
    const TypeInfoBase* info = context_.Types().Find(typeName);
    if (!info) {
        Error(callAt, fmt::format("method cannot be bound: unknown type \"{}\"", typeName));
        return;
    }
    const MethodInfo* method = info->FindMethod(methodName);
    if (!method) {
        Error(callAt, fmt::format("method cannot be bound: {} has no method \"{}\" to call",
                                  typeName, methodName));
        return;
    }
    Component* component = nullptr;
    for (const auto& c : target->Components()) {
        if (context_.Types().TypeOf(*c) == info) {
            component = c.get();
            break;
        }
    }
    if (!component) {
        Error(at, fmt::format("method cannot be bound: \"{}\" has no {} component",
                              targetValue->text, typeName));
        return;
    }
    MethodArg arg;
    arg.kind = method->arg;
    const Where argAt{argValue ? argValue : p.value, p.where.path, p.where.key + ".arg",
                      p.where.owner};
    auto wrongArg = [&] {
        Error(argAt, fmt::format("method cannot be bound: {} takes {}{}", call,
                                 method->arg == ArgKind::None ? "" : "an argument: ",
                                 ArgKindName(method->arg)));
    };
    switch (method->arg) {
        case ArgKind::None:
            if (argValue) {
                wrongArg();
                return;
            }
            break;
        case ArgKind::Int:
            if (!argValue || argValue->kind != SceneValue::Kind::Integer ||
                argValue->integerValue < INT_MIN || argValue->integerValue > INT_MAX) {
                wrongArg();
                return;
            }
            arg.intValue = static_cast<int>(argValue->integerValue);
            break;
        case ArgKind::Float:
            if (!argValue || !argValue->IsNumber()) {
                wrongArg();
                return;
            }
            arg.floatValue = static_cast<float>(argValue->numberValue);
            break;
        case ArgKind::Bool:
            if (!argValue || argValue->kind != SceneValue::Kind::Bool) {
                wrongArg();
                return;
            }
            arg.boolValue = argValue->boolValue;
            break;
        case ArgKind::Text:
            if (!argValue || !argValue->IsText()) {
                wrongArg();
                return;
            }
            arg.textValue = argValue->text;
            break;
        case ArgKind::Object:
        case ArgKind::Component: {
            if (!argValue || !argValue->IsText()) {
                wrongArg();
                return;
            }
            SceneObject* object = FindPath(*argValue, argAt, "an object path");
            if (!object) {
                return;
            }
            if (method->arg == ArgKind::Component && method->acceptsObject &&
                !method->acceptsObject(object)) {
                const TypeInfoBase* wanted = context_.Types().Find(method->componentArg);
                Error(argAt,
                      fmt::format("method cannot be bound: \"{}\" has no {} component for {}",
                                  argValue->text, wanted ? wanted->name : std::string("matching"),
                                  call));
                return;
            }
            arg.objectValue = object;
            break;
        }
    }
    auto& binding = *static_cast<Binding*>(p.address);
    binding.target = target;
    binding.call = call;
    binding.argument = std::move(arg);
    binding.self = info->selfOf(component);
    binding.method = method;
}

}  // namespace Engine
