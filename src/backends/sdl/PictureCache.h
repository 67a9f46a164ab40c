#pragma once
// The pictures of a window's first frame (its labels drawn in the font, its drawings
// rasterised), kept as raw pixels in one file of the player's data folder so that the next start
// shows them without drawing them again: drawing them was most of the time to the first frame.
//
// Each picture is found by a key that names everything it was drawn from (the text and its
// style, the font file, the drawing's content, the sizes, the drawing libraries' versions), so a
// picture that would now come out differently is simply not found. Each entry carries a checksum
// of its key and pixels: a damaged entry is passed over and drawn again, never shown. The file
// lives in a folder of its own beside the player's files, is replaced atomically and never
// flushed (losing it costs one slower start), and holds only what the last first frame used.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace Engine {

class MappedFile;

class PictureCache {
public:
    // The folder inside a data folder and the file in it.
    static constexpr const char* FOLDER_NAME = "cache";
    static constexpr const char* FILE_NAME = "first-frame.pictures";

    struct Picture {
        int width = 0, height = 0;
        std::uint32_t format = 0;  // an SDL pixel format of 4 bytes a pixel
        std::string_view pixels;   // rows of width * 4 bytes, no padding
    };

    // Whether an earlier start kept its first frame's pictures in this data folder.
    static bool IsKeptIn(const std::filesystem::path& dataRoot);

    // Nothing is read until the first look-up, or LoadInBackground.
    explicit PictureCache(std::filesystem::path dataRoot);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Reads the file on a thread of its own while the caller goes on; the first look-up waits
    // for it.
    void LoadInBackground();
    // False once Finish has been called: the cache no longer looks up or keeps anything.
    bool IsRecording() const { return recording_; }
    // The picture kept under the key, or nothing. A found picture is kept for the next start;
    // its pixels stay valid until Finish.
    const Picture* Find(const std::string& key);
    // Keeps a picture drawn now; rows are pitch bytes apart.
    void Put(const std::string& key, int width, int height, std::uint32_t format,
             const void* pixels, int pitch);
    // Writes what was found or kept since the start when anything was new, and stops. False with
    // the reason when the file cannot be written; the player's files are never touched.
    bool Finish(std::string& error);

    const std::filesystem::path& File() const { return file_; }
    // How many look-ups found their picture.
    int Found() const { return found_; }
    // A checksum of bytes, quick enough for the pixels of a whole screen.
    static std::uint64_t Checksum(std::string_view bytes, std::uint64_t seed = 0);

private:
    struct Entry {
        Picture picture;
        bool used = false;
    };
    void Load();
    // Reads the file if it has not been read, or waits for the read under way.
    void EnsureLoaded();
    std::string Serialised() const;

    std::filesystem::path file_;
    bool recording_ = true;
    bool loaded_ = false;
    std::thread loading_;
    bool changed_ = false;
    int found_ = 0;
    // The file as read, mapped (read through at once, it would fault in page by page); the
    // entries read point into it. Replaced only by renaming another over it, it stays whole.
    std::unique_ptr<MappedFile> read_;
    std::unordered_map<std::string, std::string> kept_;  // pixels of pictures put, by key
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine
