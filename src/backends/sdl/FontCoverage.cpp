/*
 * Decodes the text of each label to code points, asks FontLocator which of them the font lacks,
 * and sorts the answer back to the labels as gaps. A label the font covers gives no entry.
 * CheckWithGameFont first finds the font, and leaves gaps untouched when there is none.
 */
#include "backends/sdl/FontCoverage.h"

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

std::vector<FontGap> FontCoverage::Check(const Scene& scene, const FontChoice& font) {
    const auto labels = scene.FindAll<Text>(true);
    std::u32string all;
    std::vector<std::u32string> perLabel;
    for (const Text* label : labels) {
        std::u32string chars;
        std::size_t offset = 0;
        while (offset < label->text.size()) {
            chars += Utf8::Next(label->text, offset);
        }
        all += chars;
        perLabel.push_back(std::move(chars));
    }
    // One look-up of the font for the whole scene, then each label against its answer.
    const std::u32string missing = FontLocator::Missing(font, all);
    std::vector<FontGap> gaps;
    // perLabel was filled in the order of labels, so one index serves both.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::string gap;
        for (char32_t c : perLabel[i]) {
            if (missing.find(c) != std::u32string::npos) {
                std::string one;
                Utf8::Append(one, c);
                // Lists each character once per label. Searching for the UTF-8 bytes works because
                // no encoded character can begin inside another.
                if (gap.find(one) == std::string::npos) {
                    gap += one;
                }
            }
        }
        if (!gap.empty()) {
            gaps.push_back(FontGap{labels[i]->Object().Path(), gap});
        }
    }
    return gaps;
}

bool FontCoverage::CheckWithGameFont(const Scene& scene, std::vector<FontGap>& gaps,
                                     std::string& error) {
    const auto font = FontLocator::FindChinese(error);
    if (!font) {
        return false;
    }
    gaps = Check(scene, *font);
    return true;
}

}  // namespace Engine
