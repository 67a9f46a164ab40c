#pragma once
// Pictures that the game draws while it runs (a chart of the game just played) rather than
// loads from the content: SVG text kept under a name. An Image shows one through a sprite path
// "runtime:NAME"; the back end rasterises it as it does a drawing of the content, and again when
// the drawing under the name changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Context;

class RuntimePictures {
public:
    static constexpr std::string_view PREFIX = "runtime:";

    struct Picture {
        std::string svg;
        std::uint64_t revision = 0;
    };

    // The service of the context, made on first use.
    static RuntimePictures& Of(Context& context);

    static bool IsRuntimePath(std::string_view path) { return path.starts_with(PREFIX); }
    static std::string PathOf(std::string_view name) {
        return std::string(PREFIX) + std::string(name);
    }

    // Puts the drawing under the name; the sprite path to show it is PathOf(name).
    void SetSvg(std::string_view name, std::string svg);
    // The drawing of a sprite path, or nothing.
    const Picture* Find(std::string_view path) const;

private:
    std::unordered_map<std::string, Picture> pictures_;
    std::uint64_t revisions_ = 0;
};

}  // namespace Engine
