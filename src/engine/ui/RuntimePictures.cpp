/*
 * Keeps SVG drawings by name in a per-context service: SetSvg stores them under bare names, Find
 * looks them up by prefixed path.
 */
#include "engine/ui/RuntimePictures.h"

#include <memory>

#include "engine/Context.h"

namespace Engine {

RuntimePictures& RuntimePictures::Of(Context& context) {
    if (RuntimePictures* pictures = context.Service<RuntimePictures>()) {
        return *pictures;
    }
    return context.Provide(std::make_unique<RuntimePictures>());
}

void RuntimePictures::SetSvg(std::string_view name, std::string svg) {
    Picture& picture = pictures_[std::string(name)];
    // A new entry starts at revision 0, so even an empty first drawing gets a number; identical
    // text later keeps its revision.
    if (picture.svg != svg || picture.revision == 0) {
        picture.svg = std::move(svg);
        // One counter spans all names: setting A, B, then a changed A gives 1, 2, 3.
        picture.revision = ++revisions_;
    }
}

const RuntimePictures::Picture* RuntimePictures::Find(std::string_view path) const {
    if (!IsRuntimePath(path)) {
        return nullptr;
    }
    const auto found = pictures_.find(std::string(path.substr(PREFIX.size())));
    return found == pictures_.end() ? nullptr : &found->second;
}

}  // namespace Engine
