/*
 * Settles on a base folder from the environment and the machine, and creates nothing itself.
 */
#include "sim/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace TarnwickSim {

std::filesystem::path ScratchFolder() {
    const char* chosen = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as unset.
    if (chosen && *chosen) {
        return std::filesystem::temp_directory_path();
    }
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if (std::filesystem::is_directory(memory, error) &&
        ::access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace TarnwickSim
