// Renders every recipe in a folder into an Ogg Vorbis clip of the same name in another, and
// writes a table of what each clip measures once decoded: the game's clips are made by
//   cmake --build --preset debug --target sounds
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soundgen/ClipLevels.h"
#include "soundgen/OggEncoder.h"
#include "soundgen/OggReader.h"
#include "soundgen/SoundRecipe.h"
#include "soundgen/SoundSynth.h"

namespace fs = std::filesystem;

namespace {

// The fields follow the column order of the table head in main, and the two must change together.
// Text beyond 255 characters is cut by snprintf. KiB are rounded down, so 2047 bytes show as 1.
std::string Row(const SoundGen::SoundRecipe& recipe, const SoundGen::ClipLevels& levels,
                std::size_t bytes) {
    char row[256];
    std::snprintf(row, sizeof row, "| %s | %.2f | %d | %s | %.1f | %.1f | %.1f | %.1f/%.1f | %zu |",
                  recipe.name.c_str(), recipe.seconds, recipe.channels,
                  recipe.loop ? "loop" : "once", levels.peakDb, levels.rmsDb, levels.loudnessDb,
                  levels.headDb, levels.tailDb, bytes / 1024);
    return row;
}

}  // namespace

// Returns 2 for wrong arguments, 1 if at least one recipe failed and 0 otherwise. A failing recipe
// is reported and skipped, and the rest are still made.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s RECIPE_FOLDER CLIP_FOLDER [REPORT.md]\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> recipes;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".json") {
            recipes.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting keeps the rows of the report in the same
    // order on every machine.
    std::sort(recipes.begin(), recipes.end());
    std::string report =
        "| clip | seconds | channels | plays | peak dB | RMS dB | loudness dB | first/last 0.25 s "
        "dB "
        "| KiB |\n|---|---|---|---|---|---|---|---|---|\n";
    int failures = 0;
    for (const fs::path& file : recipes) {
        std::string error;
        const auto recipe = SoundGen::SoundRecipe::Load(file.string(), error);
        if (!recipe) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        // The recipe's seed doubles as the serial number of the stream.
        const std::string bytes =
            SoundGen::OggEncoder::Encode(SoundGen::SoundSynth::Render(*recipe), recipe->seed);
        // The temporary stream closes at the end of this statement. The clip is written before it
        // is checked, so one that fails to decode is still in the folder.
        std::ofstream(fs::path(argv[2]) / (recipe->name + ".ogg"), std::ios::binary) << bytes;
        const auto decoded = SoundGen::OggReader::Decode(bytes, error);
        if (!decoded) {
            std::fprintf(stderr, "%s: %s\n", recipe->name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        report += Row(*recipe, SoundGen::ClipLevels::Measure(*decoded), bytes.size()) + "\n";
    }
    std::fputs(report.c_str(), stdout);
    if (argc == 4) {
        std::ofstream(argv[3]) << report;
    }
    return failures ? 1 : 0;
}
