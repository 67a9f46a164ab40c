#pragma once
// A read-only memory map of a file: the font is read from memory, so a glyph costs no seek.
#include <cstddef>
#include <string>

namespace Engine {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False with the reason in error. Populated: every page is mapped at once, for a file that is
    // read through (a page fault each would cost more).
    bool Open(const std::string& path, std::string& error, bool populated = false);
    const void* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Engine
