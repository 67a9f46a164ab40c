#pragma once
// Runs a context in a window: a resizable portrait window (540 x 960 by default, high-DPI aware)
// with the GPU renderer or, failing that, the software one; pointer, touch and keys fed to the
// interface; closing, minimising and losing focus sent as the application's quit, pause and
// resume; the frame-rate setting as a frame cap. A frame is drawn and presented only when its
// picture changed; while nothing moves the loop sleeps until input or the next timer of the game
// (see FramePacer). Sound is opened after the first picture, on a thread of its own. With a
// screenshot asked for, it draws one frame offscreen after the given seconds of virtual time,
// saves it as PNG and ends (no display needed).
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "backends/headless/KeyboardFocus.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/SdlFont.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PictureSignature.h"
#include "engine/ui/Platform.h"
#include "engine/ui/UiInput.h"

namespace Engine {

class DataFolder;

class Context;
class PictureCache;
class SdlPainter;
class SdlAudioDevice;

struct SdlAppOptions {
    std::string contentDir;
    std::string font;  // a font file instead of the one fontconfig finds
    int width = 540;
    int height = 960;
    std::string screenshot;  // a PNG file to write, then end
    double after = 0;        // seconds of virtual time before the screenshot
    // Called after each frame of a screenshot's virtual time with that time (scripted clicks).
    std::function<void(double)> afterScreenshotFrame;
    // The process ends right after the window: the window is hidden and left to the end of the
    // process with its renderer, rather than torn down (a GPU driver waits for its threads).
    bool endsProcess = false;
};

// A build under AddressSanitizer checks for leaks at exit, where anything left to the end of the
// process would be reported.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool LEAK_CHECKED_BUILD = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool LEAK_CHECKED_BUILD = true;
#else
inline constexpr bool LEAK_CHECKED_BUILD = false;
#endif
#else
inline constexpr bool LEAK_CHECKED_BUILD = false;
#endif

class SdlApp {
public:
    SdlApp(Context& context, SdlAppOptions options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the font (throws Engine::Error saying what to install when there is none).
    void OpenFont();
    // The same, but a font noted by an earlier start is opened on a thread of its own while the
    // caller goes on (the first scene loads, the window opens), or, when the window's first
    // labels were kept in the picture cache, only once a label needs it or after the first
    // frame. A noted font that fails to open is looked for again as OpenFont does.
    void StartOpeningFont();
    // Waits for the font StartOpeningFont opens, looking for one if it failed (throws as OpenFont
    // does); nothing when none is being opened.
    void FinishOpeningFont();
    // Starts SDL's video and events for the window (none opens yet; throws Engine::Error when
    // they cannot start). Looking over the machine's input devices takes a few milliseconds, in
    // which the scene files being read ahead get further; Run starts them when this was not
    // called.
    void StartVideo();
    // Plays until the window is closed, or takes the screenshot; returns the exit code.
    int Run();

    // Offscreen drawing for screenshots and benchmarks.
    void OpenOffscreen(int width, int height);
    // Layout and drawing of one frame onto the offscreen surface (the frame itself not run).
    void DrawOffscreen();
    bool SavePng(const std::string& file, std::string& error);
    SDL_Surface* Surface() const { return surface_; }
    // How many label textures were drawn anew so far.
    int LabelRebuilds() const;
    // Runs frames of virtual time, then draws and saves the screenshot.
    int Screenshot();

    // The frame that presented first in a window, in seconds since the process started drawing
    // (for the start-up benchmark); negative until then.
    double FirstPresentSeconds() const { return firstPresent_; }
    // The keyboard's focus ring and number keys (for scripted key presses too).
    KeyboardFocus& Keyboard() { return keyboard_; }

    // Frames run and frames presented in the window so far.
    int FramesRun() const { return framesRun_; }
    int FramesPresented() const { return framesPresented_; }

private:
    void OpenFoundFont(const DataFolder* folder);
    int RunWindow();
    void HandleEvent(const SDL_Event& event, bool& quit);
    void HandleKey(const SDL_KeyboardEvent& key);
    // Handles the events that come until the frame is due: at `until` with nothing coming in,
    // else at `paced` (the frame rate's next frame). True when an event came.
    bool WaitForFrame(double until, double paced, bool& quit);
    // Waits at most this many seconds (infinity: for ever) for an event.
    bool WaitEvent(SDL_Event& event, double seconds);
    double Now() const;
    // Writes the pictures of the start's first frame for the next start (once).
    void KeepFirstFramePictures();
    // After the first frame: waits for the font if it is still opening, and has the labels drawn
    // again if the cache gave them in another font than the one that opened.
    void SettleFont();
    // Whether the font is still opening or left to open.
    bool FontPending() const { return fontOpening_.joinable() || deferredFont_.has_value(); }
    void Pause(bool paused);
    bool PointerToReference(float windowX, float windowY, float& x, float& y) const;

    Context& context_;
    SdlAppOptions options_;
    SdlFont font_;
    std::thread fontOpening_;
    bool fontOpened_ = false;  // by fontOpening_, read once it has ended
    std::string fontError_;
    // A noted font left to open when it is first needed (see StartOpeningFont).
    std::optional<FontChoice> deferredFont_;
    std::string openingIdentity_;   // of the font opening on fontOpening_ or deferred
    std::string labelsLookedUpIn_;  // the font the picture cache's labels are looked up in
    Platform platform_;
    UiInput input_;
    KeyboardFocus keyboard_;
    CanvasScaler scaler_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<PictureCache> pictureCache_;  // a window's, while its data folder is kept
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<SdlAudioDevice> audio_;
    PictureSignature signature_;
    FramePacer pacer_;
    bool paused_ = false;
    bool videoStarted_ = false;
    // The dummy and offscreen drivers cannot wait for events; SDL would poll them every
    // millisecond.
    bool driverPolls_ = false;
    Uint64 clockStart_ = 0;
    double firstPresent_ = -1;
    int framesRun_ = 0;
    int framesPresented_ = 0;
};

}  // namespace Engine
