#pragma once
// Calls to make after a change, for the parts that show a piece of game state instead of asking
// it every frame. A call may start or stop watches on the same list while the list is told.
#include <functional>
#include <utility>
#include <vector>

namespace TarnwickGame {

class WatcherList {
public:
    // An id for Remove.
    int Add(std::function<void()> call) {
        calls_.emplace_back(++last_, std::move(call));
        return last_;
    }
    void Remove(int id) {
        for (auto& entry : calls_) {
            if (entry.first == id) {
                entry.second = nullptr;
            }
        }
        if (telling_ == 0) {
            Compact();
        }
    }
    // One removed meanwhile is skipped, not moved under the others; one added is told next time.
    void Tell() {
        if (calls_.empty()) {
            return;
        }
        ++telling_;
        const std::size_t count = calls_.size();
        for (std::size_t i = 0; i < count && i < calls_.size(); ++i) {
            if (calls_[i].second) {
                auto call = calls_[i].second;  // the entry may be cleared while it runs
                call();
            }
        }
        if (--telling_ == 0) {
            Compact();
        }
    }

private:
    void Compact() {
        std::erase_if(calls_, [](const auto& entry) { return !entry.second; });
    }

    std::vector<std::pair<int, std::function<void()>>> calls_;
    int last_ = 0;
    int telling_ = 0;
};

}  // namespace TarnwickGame
