#pragma once
// Where the simulator and the benchmarks keep the data folders of games nobody will continue.
#include <filesystem>

namespace TarnwickSim {

// The folder named by TMPDIR when it is set; otherwise the machine's memory-backed folder
// (/dev/shm) when it is there to write in; otherwise the system's temporary folder. A game saves by
// writing each file beside the old one and moving it over, and removes its folder at the end: on a
// disk those moves and removals take several times as long as the game's own work, in memory next
// to nothing, and nothing in a throwaway folder needs to outlive the machine.
std::filesystem::path ScratchFolder();

}  // namespace TarnwickSim
