/*
 * Every message passes through Write, which counts it, formats one line for standard error and the
 * file, and hands listeners the unformatted parts. Info, Warning and Error only add the level and
 * the context object's path.
 */
#include "engine/Log.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"

namespace Engine {

Log::Log() = default;

Log::~Log() {
    CloseFile();
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Info, message, context ? context->Path() : std::string());
}

void Log::Warning(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Warning, message, context ? context->Path() : std::string());
}

void Log::Error(std::string_view message, const SceneObject* context) {
    Write(LogLevel::Error, message, context ? context->Path() : std::string());
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    // The level is the index here, so a new level needs a larger counts_ as well as a name in
    // LevelName.
    ++counts_[static_cast<int>(level)];
    std::string line = context.empty()
                           ? fmt::format("{}: {}", LevelName(level), message)
                           : fmt::format("{}: [{}] {}", LevelName(level), context, message);
    if (echo_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (file_) {
        std::fprintf(file_, "%s\n", line.c_str());
        // Flushed after each line, so that lines already logged survive a crash of the process.
        std::fflush(file_);
    }
    if (listeners_.empty()) {
        return;
    }
    LogLine entry{level, std::string(message), std::string(context)};
    // A listener may add or remove listeners; call a copy.
    auto copy = listeners_;
    // A listener removed during this loop still gets the current entry; one added gets only later
    // ones.
    for (auto& e : copy) {
        e.listener(entry);
    }
}

int Log::AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    // Ids are not handed out again, so a stale id removes nothing.
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::CloseFile() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace Engine
