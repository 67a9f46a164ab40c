#include "engine/Prefs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"

namespace Engine {

Prefs::Prefs(const DataFolder& folder, Log& log, std::string fileName)
    : folder_(folder), log_(log), fileName_(std::move(fileName)) {
    Load();
}

void Prefs::Load() {
    auto text = folder_.Read(fileName_);
    if (!text) {
        return;
    }
    std::string problem;
    try {
        auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) {
            problem = "the top level is not an object";
        } else {
            for (auto& [key, value] : doc.items()) {
                if (value.is_number_integer()) {
                    auto n = value.get<long long>();
                    if (n < INT32_MIN || n > INT32_MAX) {
                        problem = fmt::format("the value of \"{}\" is out of range", key);
                        break;
                    }
                    values_[key] = static_cast<int>(n);
                } else if (value.is_string()) {
                    values_[key] = value.get<std::string>();
                } else {
                    problem =
                        fmt::format("the value of \"{}\" is neither an int nor a string", key);
                    break;
                }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        return;
    }
    values_.clear();
    const std::string aside = fileName_ + ".bad";
    try {
        folder_.Move(fileName_, aside);
    } catch (const Error&) {
    }
    log_.Warning(fmt::format(
        "the preferences file {} is damaged ({}); it was kept as {} and the game starts "
        "with empty preferences",
        fileName_, problem, aside));
}

bool Prefs::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value)) {
            doc[key] = std::get<int>(value);
        } else {
            doc[key] = std::get<std::string>(value);
        }
    }
    try {
        folder_.Write(fileName_, doc.dump(2) + "\n");
        return true;
    } catch (const Error& e) {
        log_.Error(fmt::format("the preferences were not saved: {}", e.what()));
        return false;
    }
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

void Prefs::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    Save();
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        Save();
    }
}

void Prefs::DeleteAll() {
    values_.clear();
    Save();
}

}  // namespace Engine
