/*
 * Moves whole files between disk and strings in binary mode, so line endings stay untouched.
 */
#include "support/Files.h"

#include <fstream>
#include <sstream>

namespace TestSupport {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // The temporary stream closes as this statement ends, so a following ReadFile sees the bytes.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace TestSupport
