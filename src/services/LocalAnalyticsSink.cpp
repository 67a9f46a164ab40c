/*
 * Appends each analytics event as one JSON line to a file in the data folder. CustomEvent checks
 * the player's setting, lets Rotate move a full file aside, then opens the file and writes what
 * Line builds; no stream is kept open between events. A failure ends as a warning in the log, if
 * there is one.
 */
#include "services/LocalAnalyticsSink.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/ToggleAnalyticsSettings.h"

namespace TarnwickGame {

LocalAnalyticsSink::LocalAnalyticsSink(Engine::DataFolder& folder, Engine::Prefs* prefs,
                                       Engine::Log* log, std::uintmax_t maxBytes)
    : clock([] {
          return static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count());
      }),
      folder_(folder),
      prefs_(prefs),
      log_(log),
      maxBytes_(maxBytes) {}

bool LocalAnalyticsSink::IsEnabled() const {
    // Without a stored value the setting reads as 1, so a player who never touched it counts as
    // on.
    return !prefs_ || prefs_->GetInt(ToggleAnalyticsSettings::PREFS_KEY, 1) != 0;
}

std::string LocalAnalyticsSink::Line(long long time, const std::string& name,
                                     const AnalyticsParameters& parameters) {
    // Keys in the order added: readers of the analytics see them as the game sent them.
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // The visit stores whichever type the variant holds, so the value keeps its own JSON type
        // instead of becoming text.
        std::visit([&, &key = key](const auto& v) { line["parameters"][key] = v; }, value);
    }
    // Texts from the content may hold any bytes; a broken one is replaced, never thrown over.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void LocalAnalyticsSink::Rotate() {
    const auto length = folder_.Length(FILE_NAME);
    // The size is checked before the write, so the line that crosses the limit stays in the
    // current file: with the default 524288 bytes, a file of 524200 takes one more line, and the
    // next event moves it.
    if (length && *length >= maxBytes_) {
        folder_.Move(FILE_NAME, OLDER_FILE_NAME);
    }
}

void LocalAnalyticsSink::CustomEvent(const std::string& name,
                                     const AnalyticsParameters& parameters) {
    if (!IsEnabled()) {
        return;
    }
    try {
        Rotate();
        std::ofstream out(folder_.PathOf(FILE_NAME), std::ios::app | std::ios::binary);
        // The clock is a public function that may be set empty; calling it then would throw, so
        // the line carries time 0 instead.
        out << Line(clock ? clock() : 0, name, parameters);
        // A stream does not throw by default, so a failed open is turned into an exception here
        // for the handler below.
        if (!out) {
            throw std::runtime_error("cannot write " + std::string(FILE_NAME));
        }
    } catch (const std::exception& error) {
        // Analytics never stop the game.
        if (log_) {
            log_->Warning(std::string("analytics event ") + name + " not kept: " + error.what());
        }
    }
}

}  // namespace TarnwickGame
