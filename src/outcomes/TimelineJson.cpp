/*
 * Turns a timeline into JSON with its keys in a fixed order, and builds one back from text that
 * may be written by hand. Dump copies the fields as they are, while Read checks the type of what
 * it uses and throws Fault at the first mismatch, so a caller gets a whole timeline or none.
 * Absent numbers, flags and texts take defaults; the six stats of an hour and the kind of a mark
 * have to be there.
 */
#include "outcomes/TimelineJson.h"

#include <array>

namespace TarnwickGame {

namespace {

// Indexed by the enum's own value: Dump casts a kind to an index and Read casts the index back, so
// the names must stand in the order of the values, counted from 0.
constexpr auto KIND_NAMES = EnumNames(Timeline::MarkKind{});

int IntOf(const nlohmann::json& object, const char* key, int fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    const auto& value = object.at(key);
    // A number written as 3.0 is refused as well, since the library holds it as a floating-point
    // value.
    if (!value.is_number_integer()) {
        throw TimelineJson::Fault(std::string("\"") + key + "\" is not a whole number");
    }
    return value.get<int>();
}

bool BoolOf(const nlohmann::json& object, const char* key) {
    if (!object.contains(key)) {
        return false;
    }
    if (!object.at(key).is_boolean()) {
        throw TimelineJson::Fault(std::string("\"") + key + "\" is not true or false");
    }
    return object.at(key).get<bool>();
}

std::string TextOf(const nlohmann::json& object, const char* key) {
    if (!object.contains(key)) {
        return {};
    }
    if (!object.at(key).is_string()) {
        throw TimelineJson::Fault(std::string("\"") + key + "\" is not a text");
    }
    return object.at(key).get<std::string>();
}

}  // namespace

nlohmann::ordered_json TimelineJson::Dump(const Timeline& t) {
    nlohmann::ordered_json out;
    out["scenarioId"] = t.scenarioId;
    out["difficulty"] = t.difficulty;
    out["ending"] = t.ending;
    out["hours"] = nlohmann::ordered_json::array();
    for (const Timeline::Hour& h : t.hours) {
        nlohmann::ordered_json hour;
        hour["hour"] = h.hour;
        hour["stats"] = h.stats;
        hour["night"] = h.night;
        hour["raining"] = h.raining;
        hour["fire"] = h.fire;
        hour["location"] = h.location;
        out["hours"].push_back(std::move(hour));
    }
    out["marks"] = nlohmann::ordered_json::array();
    for (const Timeline::Mark& m : t.marks) {
        out["marks"].push_back({{"hour", m.hour},
                                {"kind", KIND_NAMES[static_cast<std::size_t>(m.kind)]},
                                {"text", m.text}});
    }
    return out;
}

Timeline TimelineJson::Read(const std::string& jsonText) {
    // The last two arguments turn exceptions off and let comments through, so bad text comes back
    // as a discarded value and is reported as a Fault.
    const nlohmann::json in = nlohmann::json::parse(jsonText, nullptr, false, true);
    if (in.is_discarded() || !in.is_object()) {
        throw Fault("it is not a JSON object");
    }
    Timeline t;
    t.scenarioId = IntOf(in, "scenarioId", 0);
    t.difficulty = IntOf(in, "difficulty", 0);
    t.ending = IntOf(in, "ending", -1);
    for (const char* list : {"hours", "marks"}) {
        if (in.contains(list) && !in.at(list).is_array()) {
            throw Fault(std::string("\"") + list + "\" is not a list");
        }
    }
    for (const auto& h : in.value("hours", nlohmann::json::array())) {
        if (!h.is_object()) {
            throw Fault("an hour is not an object");
        }
        Timeline::Hour hour;
        hour.hour = IntOf(h, "hour", 0);
        if (!h.contains("stats") || !h.at("stats").is_array() ||
            h.at("stats").size() != Timeline::STAT_COUNT) {
            throw Fault("hour " + std::to_string(hour.hour) + " needs six stats");
        }
        for (int s = 0; s < Timeline::STAT_COUNT; ++s) {
            const auto& value = h.at("stats")[s];
            // Checked before the cast to a byte, where 300 would turn into 44 unnoticed.
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 100) {
                throw Fault("hour " + std::to_string(hour.hour) + ": a stat is not 0 to 100");
            }
            hour.stats[s] = static_cast<std::uint8_t>(value.get<int>());
        }
        hour.night = BoolOf(h, "night");
        hour.raining = BoolOf(h, "raining");
        hour.fire = BoolOf(h, "fire");
        hour.location = TextOf(h, "location");
        // Goes in through the call the recorder uses too, not straight into the list of hours.
        t.Record(std::move(hour));
    }
    for (const auto& m : in.value("marks", nlohmann::json::array())) {
        if (!m.is_object()) {
            throw Fault("a mark is not an object");
        }
        const std::string kind = TextOf(m, "kind");
        // k ends at the number of names when none matches; otherwise it is the enum value.
        std::size_t k = 0;
        while (k < KIND_NAMES.size() && kind != KIND_NAMES[k]) {
            ++k;
        }
        if (k == KIND_NAMES.size()) {
            throw Fault("a mark of no known kind: \"" + kind + "\"");
        }
        t.AddMark(IntOf(m, "hour", 0), static_cast<Timeline::MarkKind>(k), TextOf(m, "text"));
    }
    return t;
}

}  // namespace TarnwickGame
