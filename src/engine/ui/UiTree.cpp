#include "engine/ui/UiTree.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKind.h"

namespace Engine {

void UiTree::Take(SceneObject& root) {
    nodes_.clear();
    parts_.clear();
    takers_.clear();
    placers_.clear();
    if (!Add(root, 0)) {
        nodes_.push_back(Node{&root, nullptr, 0, 1, 0, 0, 0, 0, false});
    }
}

bool UiTree::Add(SceneObject& object, std::uint32_t parent) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    const auto firstPart = static_cast<std::uint32_t>(parts_.size());
    const auto firstTaker = static_cast<std::uint32_t>(takers_.size());
    Node node{&object, nullptr, nodes_.empty() ? index : parent, 0, firstPart, 0, firstTaker,
              0,       false};
    for (const auto& c : object.Components()) {
        const std::uint8_t kind = UiKindOf(*c);
        if (kind == 0) {
            continue;
        }
        parts_.push_back(Part{c.get(), kind});
        if ((kind & UI_RECT_TRANSFORM) && !node.transform) {
            node.transform = static_cast<RectTransform*>(c.get());
        }
        node.clips = node.clips || (kind & UI_SCROLL_RECT);
        if (kind & (UI_CLICK_MASK | UI_IMAGE | UI_TEXT | UI_SELECTABLE)) {
            takers_.push_back(Part{c.get(), kind});
        }
    }
    node.partCount = static_cast<std::uint32_t>(parts_.size()) - firstPart;
    node.takerCount = static_cast<std::uint32_t>(takers_.size()) - firstTaker;
    nodes_.push_back(node);
    bool kept = node.partCount > 0;
    for (const auto& child : object.Children()) {
        kept = Add(*child, index) || kept;
    }
    if (!kept) {
        nodes_.pop_back();
        return false;
    }
    nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
    for (std::uint32_t i = firstPart; i < firstPart + node.partCount; ++i) {
        if (parts_[i].kind & (UI_LAYOUT_GROUP | UI_SCROLL_RECT)) {
            placers_.push_back(Placer{parts_[i].component, parts_[i].kind});
        }
    }
    return true;
}

std::vector<Component*> UiTree::ActiveOf(std::uint8_t kinds) const {
    std::vector<Component*> found;
    for (std::uint32_t i = 0; i < nodes_.size();) {
        const Node& node = nodes_[i];
        if (!node.object->ActiveSelf()) {
            i = node.end;
            continue;
        }
        for (std::uint32_t p = node.firstPart; p < node.firstPart + node.partCount; ++p) {
            if (parts_[p].kind & kinds) {
                found.push_back(parts_[p].component);
            }
        }
        ++i;
    }
    return found;
}

}  // namespace Engine
