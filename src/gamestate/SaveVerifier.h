#pragma once
// The check behind `tarnwick save verify`: every slot's game files against its manifest, each
// file read as what it should be, the profile, scores and achievements, and every backup. It
// changes nothing, so it can be run beside a game or on a copy of someone's folder.
#include <string>
#include <vector>

namespace Engine {
class DataFolder;
}

namespace TarnwickGame {

class SaveVerifier {
public:
    struct Result {
        std::vector<std::string> lines;
        bool faulty = false;
    };

    static Result Verify(const Engine::DataFolder& folder);

private:
    static void VerifySlot(const Engine::DataFolder& folder, int slot, Result& result);
    static void VerifyBackups(const Engine::DataFolder& folder, int slot, Result& result);
};

}  // namespace TarnwickGame
