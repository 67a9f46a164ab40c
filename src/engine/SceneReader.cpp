/*
 * Turns a scene file, or text handed in directly, into one tree of plain descriptions, with
 * includes pulled in and templates laid out but no object built. Both entry points parse a root
 * value and pass it to ReadScene, which gathers the file's own objects in read_, lets ReadInclude
 * add to the same tree, and last runs Expand over the result. Problems go to the shared report and
 * reading carries on where it can, so a description may come back incomplete.
 */
#include "engine/SceneReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/LoadReport.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Finds a top-level object or a descendant by a path of names in the unbuilt tree.
SceneValue* FindDescription(std::vector<SceneValue>& objects, std::string_view path) {
    // The list in which the next name is searched. For "Gear/Stats" it is first the top-level
    // list, then the children of Gear; the first match of a name wins. An empty path finds
    // nothing.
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
        // An object without children gets an empty list, also at the last name of the path, so
        // that ReadInclude can put objects under it.
        SceneValue* children = found->Find("children");
        if (!children) {
            SceneValue list;
            list.kind = SceneValue::Kind::Array;
            list.file = found->file;
            list.line = found->line;
            found->Set("children", std::move(list));
            children = found->Find("children");
        }
        // A "children" that is no list stops the walk if more names follow. At the last name the
        // object is still returned, and ReadInclude checks the list itself.
        level = children->IsArray() ? &children->items : nullptr;
    }
    return found;
}

// Lays an object written over a copy of its template (see the content README for the rules).
// Both are taken whole: the parts of each end up in the result without being copied again.
SceneValue Merge(SceneValue base, SceneValue over) {
    SceneValue result = std::move(base);
    // Errors found later in the merged object point to where the template is used, not into the
    // template file.
    result.file = over.file;
    result.line = over.line;
    for (auto& [key, value] : over.members) {
        if (key == "template") {
            continue;
        }
        SceneValue* mine = result.Find(key);
        if (key == "components" && mine && mine->IsArray() && value.IsArray()) {
            // The n-th override of a type changes the n-th component of that type.
            std::map<std::string, int> seen;
            for (auto& entry : value.items) {
                const SceneValue* type = entry.Find("type");
                SceneValue* match = nullptr;
                if (entry.IsObject() && type && type->IsText()) {
                    // With two Text components in the template and three Text entries here, wanted
                    // is 0, 1 and 2: the first two entries change the template's two in order, the
                    // third finds none and is appended. The count goes down only at a candidate of
                    // the same type, so other types in between do not matter.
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
                    // Fields the entry leaves out keep the template's value. A field that holds a
                    // list or an object is taken over whole, not merged.
                    for (auto& [field, v] : entry.members) {
                        match->Set(field, std::move(v));
                    }
                } else {
                    mine->items.push_back(std::move(entry));
                }
            }
        } else if (key == "children" && mine && mine->IsArray() && value.IsArray()) {
            for (auto& child : value.items) {
                const SceneValue* name = child.Find("name");
                SceneValue* match = nullptr;
                // A child with a template of its own is not matched by name: it is appended as a
                // new object, and Expand resolves it after the merge.
                if (child.IsObject() && name && name->IsText() && !child.Find("template")) {
                    for (auto& candidate : mine->items) {
                        const SceneValue* n = candidate.Find("name");
                        if (n && n->IsText() && n->text == name->text) {
                            match = &candidate;
                            break;
                        }
                    }
                }
                // The merged child goes back into the same slot, so the template's order of
                // siblings holds. The recursion lets a use change one field deep in the tree and
                // leave the rest.
                if (match) {
                    *match = Merge(std::move(*match), std::move(child));
                } else {
                    mine->items.push_back(std::move(child));
                }
            }
        } else {
            // Also reached when "components" or "children" is missing on the template's side or is
            // not a list on both: the value written at the use then wins whole.
            result.Set(key, std::move(value));
        }
    }
    return result;
}

}  // namespace

// A slash separates the names in an object path, so a name that holds one could not be found by
// path.
bool SceneReader::IsValidName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos;
}

SceneReader::SceneReader(LoadReport& report, fs::path contentDir)
    : report_(report), contentDir_(std::move(contentDir)) {}

SceneReader::Description SceneReader::Read(const std::string& file) {
    sceneFile_ = file;
    SceneValue root;
    if (ReadFile(file, -1, 0, root)) {
        ReadScene(root);
    }
    // What was gathered is moved out, not copied, so read_ must not be relied on after this.
    return std::move(read_);
}

// The file name is not opened. It labels the errors and is the base for relative includes, which
// are still read from the content folder.
SceneReader::Description SceneReader::ReadText(std::string_view text, const std::string& fileName) {
    sceneFile_ = fileName;
    SceneValue root;
    const int index = report_.AddFile(fileName);
    auto parsed = SceneValue::Parse(text, index, root);
    if (!parsed.ok) {
        SceneValue where;
        where.file = index;
        where.line = parsed.line;
        report_.Error(where, "", "", parsed.error);
    } else {
        ReadScene(root);
    }
    return std::move(read_);
}

// Gives a path relative to the content folder, or an empty string for a refused one. From
// "scenes/boot.jsonc", "parts/hud.jsonc" becomes "scenes/parts/hud.jsonc"; an empty from starts at
// the content folder itself.
std::string SceneReader::ResolveRelative(const std::string& from, const std::string& path) {
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so the same
    // path would name different files.
    if (path.empty() || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return {};
    }
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
        return {};
    }
    // Every ".." is refused, even in "a/../b", which would stay inside the folder.
    for (const auto& part : p) {
        if (part == "..") {
            return {};
        }
    }
    fs::path base = from.empty() ? fs::path() : fs::path(from).parent_path();
    // Normalizing makes "./a.jsonc" and "a.jsonc" the same text, which the loop checks and the
    // template cache need, as they compare strings.
    return (base / p).lexically_normal().generic_string();
}

// The from values tell where the file was asked for, so a missing include is reported at the line
// that names it. A negative fromFile means nobody asked, and the error goes to the file itself.
bool SceneReader::ReadFile(const std::string& file, int fromFile, int fromLine, SceneValue& out) {
    const int index = report_.AddFile(file);
    std::ifstream in(contentDir_ / file, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens as a stream without an error, hence the second test.
    if (!in || fs::is_directory(contentDir_ / file, ec)) {
        SceneValue where;
        where.file = fromFile < 0 ? index : fromFile;
        where.line = fromLine;
        report_.Error(where, "", "", fmt::format("cannot read the file \"{}\"", file));
        return false;
    }
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which would turn into a huge size without the clamp. The text is
    // cut below to what was really read.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto parsed = SceneValue::Parse(text, index, out);
    if (!parsed.ok) {
        SceneValue where;
        where.file = index;
        where.line = parsed.line;
        report_.Error(where, "", "", parsed.error);
        return false;
    }
    return true;
}

void SceneReader::ReadScene(SceneValue& root) {
    if (!root.IsObject()) {
        report_.Error(root, "", "",
                      "a scene file holds one object: { \"scene\": ..., \"objects\": [...] }");
        return;
    }
    // The scene file opens the chain, so an include that leads back to it is caught.
    std::vector<std::string> chain{sceneFile_};
    const SceneValue* includes = nullptr;
    for (auto& [key, value] : root.members) {
        if (key == "scene") {
            if (!value.IsText() || !IsValidName(value.text)) {
                report_.Error(value, "", key, WrongKind("a scene name", value));
            } else {
                read_.sceneName = value.text;
            }
        } else if (key == "include") {
            includes = &value;
        } else if (key == "objects") {
            if (!value.IsArray()) {
                report_.Error(value, "", key, WrongKind("a list of objects", value));
                continue;
            }
            for (auto& object : value.items) {
                read_.objects.push_back(std::move(object));
            }
        } else {
            report_.Error(value, "", key, fmt::format("unknown key \"{}\" in a scene file", key));
        }
    }
    // Includes after the file's own objects, so an included part can go under one of them.
    if (includes) {
        if (!includes->IsArray()) {
            report_.Error(*includes, "", "include", WrongKind("a list of file names", *includes));
        } else {
            for (const auto& entry : includes->items) {
                if (!entry.IsText()) {
                    report_.Error(entry, "", "include", WrongKind("a file name", entry));
                    continue;
                }
                ReadInclude(ResolveRelative(sceneFile_, entry.text), entry, chain);
            }
        }
    }
    // One pass at the end covers included objects too. It also means that an include's "parent" is
    // looked up among the objects as written, not among those a template would bring.
    std::vector<std::string> templates;
    for (auto& object : read_.objects) {
        object = Expand(std::move(object), templates, "");
    }
}

void SceneReader::ReadInclude(const std::string& file, const SceneValue& at,
                              std::vector<std::string>& chain) {
    if (file.empty()) {
        report_.Error(
            at, "", "include",
            fmt::format("bad include \"{}\": a path inside the content folder is needed", at.text));
        return;
    }
    // The chain holds just the files still open: one file may be included twice side by side, but
    // not from within itself.
    for (const auto& open : chain) {
        if (open == file) {
            report_.Error(at, "", "include",
                          fmt::format("bad include \"{}\": it includes itself", file));
            return;
        }
    }
    SceneValue root;
    if (!ReadFile(file, at.file, at.line, root)) {
        return;
    }
    if (!root.IsObject()) {
        report_.Error(root, "", "", "an included file holds one object: { \"objects\": [...] }");
        return;
    }
    chain.push_back(file);
    std::vector<SceneValue>* target = &read_.objects;
    std::string parentPath;
    // The parent is settled in a pass of its own, as "objects" may stand before it in the file.
    // Its path starts at the scene's top level, in a nested include too.
    for (const auto& [key, value] : root.members) {
        if (key == "parent") {
            if (!value.IsText()) {
                report_.Error(value, "", key, WrongKind("an object path", value));
                continue;
            }
            SceneValue* parent = FindDescription(read_.objects, value.text);
            SceneValue* children = parent ? parent->Find("children") : nullptr;
            if (!children || !children->IsArray()) {
                report_.Error(
                    value, "", key,
                    fmt::format("unresolved reference: no object at \"{}\" to include under",
                                value.text));
                // The objects now have no place and are dropped, but the second pass still checks
                // the other keys and follows nested includes, so their errors show in the same
                // load.
                target = nullptr;
            } else {
                target = &children->items;
                parentPath = value.text;
            }
        }
    }
    for (auto& [key, value] : root.members) {
        if (key == "parent") {
            continue;
        }
        if (key == "objects") {
            if (!value.IsArray()) {
                report_.Error(value, parentPath, key, WrongKind("a list of objects", value));
            } else if (target) {
                for (auto& object : value.items) {
                    target->push_back(std::move(object));
                }
            }
        } else if (key == "include") {
            if (!value.IsArray()) {
                report_.Error(value, "", key, WrongKind("a list of file names", value));
                continue;
            }
            for (const auto& entry : value.items) {
                if (!entry.IsText()) {
                    report_.Error(entry, "", key, WrongKind("a file name", entry));
                    continue;
                }
                // The nested path is relative to this file. The nested file does not inherit this
                // one's parent: without its own, its objects go to the top level.
                ReadInclude(ResolveRelative(file, entry.text), entry, chain);
            }
        } else {
            report_.Error(value, "", key,
                          fmt::format("unknown key \"{}\" in an included file", key));
        }
    }
    chain.pop_back();
}

// The templates list holds the template files open on the way down, to catch loops; parentPath
// only serves the error messages. Anything but an object comes back unchanged.
SceneValue SceneReader::Expand(SceneValue object, std::vector<std::string>& templates,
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
        // Template paths start at the content folder, unlike includes, so the same text names the
        // same file wherever it is used.
        const std::string file = use->IsText() ? ResolveRelative("", use->text) : std::string();
        bool cycle = false;
        for (const auto& open : templates) {
            cycle = cycle || open == file;
        }
        if (!use->IsText()) {
            report_.Error(*use, path, "template", WrongKind("a template file name", *use));
        } else if (file.empty()) {
            report_.Error(
                *use, path, "template",
                fmt::format("bad template \"{}\": a path inside the content folder is needed",
                            use->text));
        } else if (cycle) {
            report_.Error(*use, path, "template",
                          fmt::format("bad template \"{}\": it uses itself", file));
        } else {
            // The cache keeps a file as read, and each use expands its own copy. A file that
            // failed is kept as an empty value: its error is reported once, and later uses go on
            // with their own members.
            auto cached = templateCache_.find(file);
            if (cached == templateCache_.end()) {
                SceneValue root;
                if (!ReadFile(file, use->file, use->line, root)) {
                    root = SceneValue{};
                } else if (!root.IsObject()) {
                    report_.Error(root, "", "", "a template file holds one object");
                    root = SceneValue{};
                }
                cached = templateCache_.emplace(file, std::move(root)).first;
            }
            if (cached->second.IsObject()) {
                // The file is open only while its own content is expanded. Children written at the
                // use are expanded after the pop, so they may use the same template again.
                templates.push_back(file);
                SceneValue base = Expand(cached->second, templates, parentPath);
                templates.pop_back();
                result = Merge(std::move(base), std::move(object));
                merged = true;
            }
        }
        if (!merged) {
            result = std::move(object);
        }
        // An object whose template failed still carries the key. Children that came from a
        // template pass through Expand a second time below, and without the key that pass does not
        // resolve or report it again.
        auto& members = result.members;
        std::erase_if(members, [](const auto& m) { return m.first == "template"; });
    } else {
        result = std::move(object);
    }
    // This comes after the merge, so that children added at the use are expanded along with the
    // template's.
    if (SceneValue* children = result.Find("children"); children && children->IsArray()) {
        for (auto& child : children->items) {
            child = Expand(std::move(child), templates, path);
        }
    }
    return result;
}

}  // namespace Engine
