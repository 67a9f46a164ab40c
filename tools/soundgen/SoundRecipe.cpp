/*
 * Reads a sound recipe from JSON and checks it before anything is rendered. Load takes the file's
 * text and name to Parse, which reads the top-level keys and lets ReadLayer fill and check one
 * layer after another. The first problem ends the reading: the caller gets no recipe, and the
 * error text says where it lies. Keys that are absent keep the defaults of the structs.
 */
#include "SoundRecipe.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace SoundGen {

namespace {

using nlohmann::json;

// A new key has to be added here or in LAYER_KEYS and also read with Take: without the first it is
// refused, without the second it has no effect.
const std::set<std::string> RECIPE_KEYS{"seed", "seconds", "channels", "loop", "purpose", "layers"};
const std::set<std::string> LAYER_KEYS{
    "kind",        "gain",        "pan",       "wide",        "start",        "length",
    "attack",      "release",     "swellRate", "swellDepth",  "low",          "high",
    "at",          "rate",        "decay",     "spread",      "from",         "to",
    "eventLength", "eventAttack", "detune",    "vibratoRate", "vibratoDepth", "harmonics"};

// Refusing unknown keys turns a misspelt setting into an error instead of a silent default. Both
// callers check first that the value is an object.
bool OnlyKnownKeys(const json& object, const std::set<std::string>& keys, const std::string& where,
                   std::string& error) {
    for (const auto& [key, value] : object.items()) {
        if (!keys.contains(key)) {
            error = where + ": unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

template <typename T>
void Take(const json& object, const char* key, T& into) {
    // An absent key leaves the default in place. A value of the wrong type makes get throw, which
    // Parse catches and turns into an error text.
    if (object.contains(key)) {
        into = object.at(key).get<T>();
    }
}

std::optional<LayerKind> KindNamed(const std::string& name) {
    if (name == "noise") {
        return LayerKind::Noise;
    }
    if (name == "grains") {
        return LayerKind::Grains;
    }
    if (name == "tone") {
        return LayerKind::Tone;
    }
    // Names must match exactly, so "Noise" with a capital is not a kind.
    return std::nullopt;
}

bool ReadLayer(const json& object, const std::string& where, SoundLayer& layer,
               std::string& error) {
    if (!object.is_object() || !OnlyKnownKeys(object, LAYER_KEYS, where, error)) {
        // OnlyKnownKeys has written its own message if it was the one to refuse; an error that is
        // still empty means the value was no object. This relies on the caller passing in an empty
        // error.
        if (error.empty()) {
            error = where + ": a layer is an object";
        }
        return false;
    }
    // A missing kind is refused with the same message as an unknown one.
    const auto kind = KindNamed(object.value("kind", std::string{}));
    if (!kind) {
        error = where + ": kind is one of noise, grains, tone";
        return false;
    }
    layer.kind = *kind;
    Take(object, "gain", layer.gain);
    Take(object, "pan", layer.pan);
    Take(object, "wide", layer.wide);
    Take(object, "start", layer.start);
    Take(object, "length", layer.length);
    Take(object, "attack", layer.attack);
    Take(object, "release", layer.release);
    Take(object, "swellRate", layer.swellRate);
    Take(object, "swellDepth", layer.swellDepth);
    Take(object, "low", layer.low);
    Take(object, "high", layer.high);
    Take(object, "at", layer.at);
    Take(object, "rate", layer.rate);
    Take(object, "decay", layer.decay);
    Take(object, "spread", layer.spread);
    Take(object, "from", layer.from);
    Take(object, "to", layer.to);
    Take(object, "eventLength", layer.eventLength);
    Take(object, "eventAttack", layer.eventAttack);
    Take(object, "detune", layer.detune);
    Take(object, "vibratoRate", layer.vibratoRate);
    Take(object, "vibratoDepth", layer.vibratoDepth);
    Take(object, "harmonics", layer.harmonics);
    // Half the sample rate is the highest frequency samples can carry. At 44100 Hz a band from 200
    // to 22050 is refused, and so is one from 200 to 200.
    if (layer.low <= 0 || layer.high <= layer.low || layer.high >= RATE / 2.0) {
        error = where + ": the band needs 0 < low < high < " + std::to_string(RATE / 2);
        return false;
    }
    // Noise runs on without events, while grains and tones need to know when to sound. A list of
    // times is enough even with a rate of 0.
    if (layer.kind != LayerKind::Noise && layer.at.empty() && layer.rate <= 0) {
        error = where + ": events need times (at) or a rate";
        return false;
    }
    // Checked for every kind of layer, even one that sets none of these keys, so the defaults have
    // to pass as well.
    if (layer.decay <= 0 || layer.eventLength <= 0 || layer.from <= 0 || layer.to <= 0) {
        error = where + ": decay, eventLength, from and to are above zero";
        return false;
    }
    return true;
}

}  // namespace

// Rounds to the nearest frame, so that a product falling just short of a whole number does not
// lose one.
std::size_t SoundRecipe::Frames() const {
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

std::optional<SoundRecipe> SoundRecipe::Parse(std::string_view text, const std::string& name,
                                              std::string& error) {
    SoundRecipe recipe;
    recipe.name = name;
    try {
        const json root = json::parse(text);
        if (!root.is_object() || !OnlyKnownKeys(root, RECIPE_KEYS, name, error)) {
            if (error.empty()) {
                error = name + ": a recipe is an object";
            }
            return std::nullopt;
        }
        Take(root, "seed", recipe.seed);
        Take(root, "seconds", recipe.seconds);
        Take(root, "channels", recipe.channels);
        Take(root, "loop", recipe.loop);
        Take(root, "purpose", recipe.purpose);
        // The upper bound also limits how many frames a mistyped length can ask for.
        if (recipe.seconds <= 0 || recipe.seconds > 60) {
            error = name + ": seconds is above 0 and at most 60";
            return std::nullopt;
        }
        if (recipe.channels != 1 && recipe.channels != 2) {
            error = name + ": channels is 1 or 2";
            return std::nullopt;
        }
        // Missing layers read as an empty array and so share the message for a recipe without any.
        const json layers = root.value("layers", json::array());
        if (!layers.is_array() || layers.empty()) {
            error = name + ": a recipe has layers";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            SoundLayer layer;
            // Layers are counted from 1 in messages, so the first layer of creek.json is named
            // "creek layer 1".
            if (!ReadLayer(layers[i], name + " layer " + std::to_string(i + 1), layer, error)) {
                return std::nullopt;
            }
            recipe.layers.push_back(std::move(layer));
        }
    } catch (const nlohmann::json::exception& failure) {
        // Reached for malformed JSON as well as for a wrong type, such as seconds given as text.
        error = name + ": " + failure.what();
        return std::nullopt;
    }
    return recipe;
}

// An unreadable file is named by its full path in the error, whereas the messages of Parse carry
// just the recipe's name.
std::optional<SoundRecipe> SoundRecipe::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The name is the file name without folder and last extension, so sounds/creek.json becomes
    // "creek".
    return Parse(text.str(), std::filesystem::path(file).stem().string(), error);
}

}  // namespace SoundGen
