#pragma once
// A slot's game files take effect together, as one moment. A save writes its new files into the
// folder "saving" beside the slot's files, one per frame; then the slot's manifest, which names
// every file of the set with its length and checksum; then it moves each file into place. The
// manifest is the moment: a process killed before it is written leaves the old set in place (the
// files in "saving" are dropped at the next start), one killed after it leaves a set that the
// next start finishes from the files still waiting in "saving". The game files keep their names
// and their content; the manifest is a file of its own that other programs may ignore.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataFolder;
}

namespace TarnwickGame {

class SaveSet {
public:
    static constexpr const char* STAGING_FOLDER = "saving";
    // A manifest is a few lines; anything longer is not one.
    static constexpr std::uintmax_t MAX_MANIFEST_LENGTH = 64 * 1024;

    struct Entry {
        std::string name;
        bool absent = false;  // the set has no such file: one in place is removed
        std::uint64_t length = 0;
        std::string checksum;
    };
    struct Manifest {
        std::int64_t moment = 0;   // counts the slot's saves
        std::int64_t savedAt = 0;  // seconds since 1970, when the set was written
        std::vector<Entry> files;

        std::string Encode() const;
        // Throws Engine::Error when the text is not a manifest.
        static Manifest Decode(std::string_view text);
        const Entry* Find(std::string_view name) const;
    };

    enum class State {
        NoSave,      // none of the game files, no manifest
        Legacy,      // game files written before manifests: nothing tells their moments apart
        Whole,       // every file in place is the manifest's
        Unfinished,  // a set whose manifest is written waits in "saving" to be put in place
        Mixed,       // a file in place is not of the manifest's set
        Damaged,     // a file of the set is gone, or the manifest cannot be read
    };
    struct Report {
        State state = State::NoSave;
        std::int64_t moment = 0;
        std::vector<std::string> faults;  // one line per file that is not as the manifest says
    };

    static std::string ManifestName(int slot);
    // The slot's three game files: game state, counters, next locations.
    static std::vector<std::string> GameFileNames(int slot);
    static std::string Checksum(std::string_view bytes);
    static const char* StateName(State state);
    static bool IsFault(State state) { return state == State::Mixed || state == State::Damaged; }

    SaveSet(const Engine::DataFolder& folder, int slot);

    // Writes one file of the set into "saving"; throws Engine::Error when it cannot.
    void Stage(const std::string& name, std::string_view bytes);
    // The set has no such file: the one in place goes when the set takes effect.
    void StageAbsent(const std::string& name);
    bool IsStaged(std::string_view name) const;
    // Writes the manifest, then puts every staged file in place; throws Engine::Error when a step
    // fails (a set whose manifest was written is finished at the next start).
    Manifest Commit(std::int64_t savedAt);
    // Removes what this set staged; nothing in place changes.
    void Abandon();

    // How the slot's files stand, without changing anything.
    static Report Check(const Engine::DataFolder& folder, int slot);
    // Finishes a set whose manifest was written and removes staged files that no manifest names.
    // Returns a line for each thing done, for the log.
    static std::vector<std::string> Recover(const Engine::DataFolder& folder, int slot);
    // A game file written on purpose outside the game (`save write` over a slot's file) becomes
    // part of the slot's set, so that the edited save still loads. False when the name is none
    // of a slot's game files or the folder has no manifest; throws Engine::Error when the
    // manifest cannot be read or written.
    static bool Adopt(const Engine::DataFolder& folder, const std::string& name,
                      std::string_view bytes);
    // The slot's manifest: none when there is none; throws Engine::Error when it cannot be read.
    static std::optional<Manifest> ReadManifest(const Engine::DataFolder& folder, int slot);

private:
    const Engine::DataFolder& folder_;
    int slot_;
    std::vector<Entry> entries_;
};

}  // namespace TarnwickGame
