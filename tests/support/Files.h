#pragma once
// Whole files in and out, for tests that prepare a folder and look at what a command left in it.
#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport {

// The bytes of the file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes the bytes, making the folders above the file first.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace TestSupport
