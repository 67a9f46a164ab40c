#pragma once
// Stored preferences: int and string values by key, in one JSON file of the data folder. Every
// change is written through atomically. A damaged file is kept aside as "<file>.bad", a warning
// is logged, and play goes on from empty preferences.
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

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    bool IsEmpty() const { return values_.empty(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now (every change already does); false and a logged error when it fails.
    bool Save();

private:
    void Load();
    std::string Parse(const std::string& text);

    const DataFolder& folder_;
    Log& log_;
    std::string fileName_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace Engine
