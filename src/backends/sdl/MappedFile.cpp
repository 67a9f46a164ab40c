/*
 * Maps a whole file read-only and owns that mapping until the object is destroyed or a later Open
 * succeeds.
 */
#include "backends/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

MappedFile::~MappedFile() {
    if (data_) {
        munmap(data_, size_);
    }
}

bool MappedFile::Open(const std::string& path, std::string& error, bool populated) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // mmap refuses a length of zero, so an empty file is turned away here.
    if (fstat(fd, &info) != 0 || info.st_size <= 0) {
        error = path + ": empty or unreadable";
        close(fd);
        return false;
    }
    void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                      MAP_PRIVATE | (populated ? MAP_POPULATE : 0), fd, 0);
    close(fd);
    if (data == MAP_FAILED) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // The old mapping goes only once the new one stands: a failed Open leaves Data and Size as
    // they were, a successful one ends every pointer into the old.
    if (data_) {
        munmap(data_, size_);
    }
    data_ = data;
    size_ = static_cast<std::size_t>(info.st_size);
    return true;
}

}  // namespace Engine
