#pragma once
// What the device the game runs on offers beyond the screen: the frame-rate cap, the back key,
// vibration and the browser. The back end provides it as a service of the context; headless runs
// get one that only records.
#include <functional>
#include <string>

#include "engine/ui/CallList.h"

namespace Engine {

class Platform {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    // Frames per second; 0 or less: the platform's default.
    int targetFrameRate = -1;
    int EffectiveFrameRate() const {
        return targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    }
    // The number keys' hints on the buttons always, not only while their key is held.
    bool alwaysShowNumberHints = false;

    // Escape on a desktop, the back key of a phone.
    int AddBackKeyHandler(std::function<void()> handler) { return back_.Add(std::move(handler)); }
    void RemoveBackKeyHandler(int id) { back_.Remove(id); }
    void PressBackKey(const SceneObject& where) {
        backTaken_ = false;
        back_.Invoke({}, where);
    }
    int BackKeyHandlers() const { return static_cast<int>(back_.Count()); }
    // One press moves the player one step: the first handler that answers it takes it, and the
    // others of the same press then leave it alone (two screens never both go back).
    bool TakeBackKey() {
        if (backTaken_) {
            return false;
        }
        backTaken_ = true;
        return true;
    }

    // The game asks to end: the back end leaves its frame loop after this frame, sending the
    // quit notification (which saves a running game) on the way out.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // The developer's console key (` on a desktop keyboard).
    int AddDebugKeyHandler(std::function<void()> handler) { return debug_.Add(std::move(handler)); }
    void RemoveDebugKeyHandler(int id) { debug_.Remove(id); }
    void PressDebugKey(const SceneObject& where) { debug_.Invoke({}, where); }

    // A short buzz of the phone; the back end says what it can do (a desktop only logs it once).
    std::function<void()> vibrate;
    void Vibrate() {
        ++vibrations_;
        if (vibrate) {
            vibrate();
        }
    }
    int Vibrations() const { return vibrations_; }

    // Opens a web address in the device's browser; the back end says how (a headless run only
    // remembers the last one asked for).
    std::function<void(const std::string&)> openUrl;
    void OpenUrl(const std::string& url) {
        lastOpenedUrl_ = url;
        if (openUrl) {
            openUrl(url);
        }
    }
    const std::string& LastOpenedUrl() const { return lastOpenedUrl_; }

private:
    CallList<> back_;
    CallList<> debug_;
    int vibrations_ = 0;
    std::string lastOpenedUrl_;
    bool backTaken_ = false;
    bool quitRequested_ = false;
};

}  // namespace Engine
