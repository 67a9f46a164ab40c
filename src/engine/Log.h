#pragma once
// The developer log: plain lines, warnings and errors. Each line goes to standard error (unless
// muted), to the log file of the data folder once one is opened, and to every listener (the debug
// console, tests, the simulator's error report).
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
    std::string context;  // path of the scene object the line is about, or empty
};

class Log {
public:
    using Listener = std::function<void(const LogLine&)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view message, const SceneObject* context = nullptr);
    void Warning(std::string_view message, const SceneObject* context = nullptr);
    void Error(std::string_view message, const SceneObject* context = nullptr);
    void Write(LogLevel level, std::string_view message, std::string_view context = {});

    int AddListener(Listener listener);
    void RemoveListener(int id);

    // Standard error is on by default; tests and the simulator turn it off.
    void SetEchoToStandardError(bool echo) { echo_ = echo; }
    // Appends every later line to this file; returns false if it cannot be opened.
    bool OpenFile(const std::string& path);
    void CloseFile();

    int Count(LogLevel level) const { return counts_[static_cast<int>(level)]; }

    static const char* LevelName(LogLevel level);

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    bool echo_ = true;
    std::FILE* file_ = nullptr;
    int counts_[3] = {0, 0, 0};
};

}  // namespace Engine
