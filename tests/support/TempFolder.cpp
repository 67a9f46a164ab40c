/*
 * Makes a uniquely named folder on construction and deletes its tree on destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    // Replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace TestSupport
