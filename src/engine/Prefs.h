#pragma once
// Stored preferences: int and string values by key, in one JSON file of the data folder, written
// atomically. A change is written at once, or, once a game hands it a way to write later (the end
// of the frame), once for all the changes of that frame, and at the latest when the preferences
// go away. A damaged file is kept aside as "<file>.bad", a warning is logged, and play goes on from
// empty preferences.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class DataFolder;
class Log;

class Prefs {
public:
    Prefs(const DataFolder& folder, Log& log, std::string fileName = "prefs.json");
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // From now on a change is written by a call handed to `later` (once until it has run).
    using Later = std::function<void(std::function<void()>)>;
    void WriteLater(Later later) { later_ = std::move(later); }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // Changes with every change of a value, and differs between two Prefs of one run, so that a
    // setting read every frame can be kept until it changes.
    std::uint64_t Revision() const { return revision_; }
    bool IsEmpty() const { return values_.empty(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now; false and a logged error when it fails.
    bool Save();
    // Writes the changes not yet written, if any.
    bool Commit();
    bool HasUnwrittenChanges() const { return unwritten_; }

private:
    void Load();
    std::string Parse(const std::string& text);
    void Changed();

    const DataFolder& folder_;
    Log& log_;
    std::string fileName_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    Later later_;
    bool unwritten_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace Engine
