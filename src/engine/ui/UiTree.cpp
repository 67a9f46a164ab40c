/*
 * Flattens a scene's tree into arrays in which a node is followed at once by everything under it,
 * so a subtree is one run of indices and can be skipped by jumping to its end. Take swaps the
 * previous arrays aside and lets Add rebuild from the root; for a changed object Add looks up the
 * old nodes of its children with OldChild, and for an unchanged one CopyRun moves the old run
 * across. ActiveOf then reads the finished arrays.
 */
#include "engine/ui/UiTree.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKind.h"

namespace Engine {

void UiTree::Lists::Clear() {
    nodes.clear();
    parts.clear();
    takers.clear();
    placers.clear();
}

void UiTree::Take(SceneObject& root) {
    const bool again = root_ == &root && !now_.nodes.empty();
    if (again && root.ChangedAt() <= takenAt_) {
        return;
    }
    // The last take stays readable while the new one is made; its objects are only compared by
    // address, never reached through: some may have been freed since.
    std::swap(now_, old_);
    // After the swap this holds the take before the last one; clearing it keeps the vectors'
    // memory for reuse.
    now_.Clear();
    const std::uint64_t at = SceneObject::ChangeClock();
    SceneObject::NoteTaken(at);
    // Every stamp is later than tick 0: a first take, or one of another root, copies nothing.
    keptUntil_ = again ? takenAt_ : 0;
    // front() is reached only when again holds, which means that the old list has at least one
    // node.
    if (!Add(root, 0, again && old_.nodes.front().object == &root ? 0 : NONE)) {
        // A root with nothing to list still gets a node of its own, ending at 1. Without it the
        // list would be empty and the next take could not count as a repeat.
        now_.nodes.push_back(Node{&root, nullptr, 0, 1, 0, 0, 0, 0, 0, 0, false});
    }
    root_ = &root;
    takenAt_ = at;
}

bool UiTree::Add(SceneObject& object, std::uint32_t parent, std::uint32_t was) {
    // Unchanged since the last take: it holds the same objects and components, so it had a run
    // of the list then if and only if it needs one now.
    if (object.ChangedAt() <= keptUntil_) {
        if (was == NONE) {
            return false;
        }
        CopyRun(was, parent);
        return true;
    }
    auto& [nodes, parts, takers, placers] = now_;
    const auto index = static_cast<std::uint32_t>(nodes.size());
    const auto firstPart = static_cast<std::uint32_t>(parts.size());
    const auto firstTaker = static_cast<std::uint32_t>(takers.size());
    const auto firstPlacer = static_cast<std::uint32_t>(placers.size());
    // The end, the counts and the placer end are filled in later, once the parts and the subtree
    // are known.
    Node node{&object,    nullptr,   nodes.empty() ? index : parent,
              0,          firstPart, 0,
              firstTaker, 0,         firstPlacer,
              0,          false};
    for (const auto& c : object.Components()) {
        const std::uint8_t kind = UiKindOf(*c);
        if (kind == 0) {
            continue;
        }
        parts.push_back(Part{c.get(), kind});
        if ((kind & UI_RECT_TRANSFORM) && !node.transform) {
            node.transform = static_cast<RectTransform*>(c.get());
        }
        node.clips = node.clips || (kind & UI_SCROLL_RECT);
        if (kind & (UI_CLICK_MASK | UI_IMAGE | UI_TEXT | UI_SELECTABLE)) {
            takers.push_back(Part{c.get(), kind});
        }
    }
    node.partCount = static_cast<std::uint32_t>(parts.size()) - firstPart;
    node.takerCount = static_cast<std::uint32_t>(takers.size()) - firstTaker;
    // Pushed before the children so that they follow it. Their pushes may move the vector's
    // storage, so later writes go through nodes[index], not through a kept reference.
    nodes.push_back(node);
    bool kept = node.partCount > 0;
    std::uint32_t cursor = was == NONE ? NONE : was + 1;
    for (const auto& child : object.Children()) {
        const std::uint32_t childWas = was == NONE ? NONE : OldChild(was, child.get(), cursor);
        // Add stands on the left of the || on purpose: the other way round, the first kept child
        // would stop its later siblings from being added.
        kept = Add(*child, index, childWas) || kept;
    }
    if (!kept) {
        // With no parts here and no child kept, each child has removed its own node again, so the
        // last node is this one and the other three lists have not grown.
        nodes.pop_back();
        return false;
    }
    nodes[index].end = static_cast<std::uint32_t>(nodes.size());
    // Run after the children, which puts their placers ahead of this object's. The object's own
    // parts are still the first partCount from firstPart, as the children's were added behind
    // them.
    for (std::uint32_t i = firstPart; i < firstPart + node.partCount; ++i) {
        if (parts[i].kind & (UI_LAYOUT_GROUP | UI_SCROLL_RECT)) {
            placers.push_back(Placer{parts[i].component, parts[i].kind});
        }
    }
    nodes[index].placerEnd = static_cast<std::uint32_t>(placers.size());
    return true;
}

std::uint32_t UiTree::OldChild(std::uint32_t was, const SceneObject* child,
                               std::uint32_t& cursor) const {
    const std::vector<Node>& old = old_.nodes;
    const std::uint32_t end = old[was].end;
    // Children mostly keep their order: the one after the last found is tried first.
    if (cursor < end && old[cursor].object == child) {
        const std::uint32_t found = cursor;
        cursor = old[found].end;
        return found;
    }
    // Steps from sibling to sibling by jumping over subtrees. If was is 3 with end 9 and its
    // children sit at 4 (end 7) and 7 (end 9), i takes the values 4 and 7 and then stops at 9.
    for (std::uint32_t i = was + 1; i < end; i = old[i].end) {
        if (old[i].object == child) {
            cursor = old[i].end;
            return i;
        }
    }
    return NONE;
}

void UiTree::CopyRun(std::uint32_t was, std::uint32_t parent) {
    const Lists& old = old_;
    auto& [nodes, parts, takers, placers] = now_;
    const Node& top = old.nodes[was];
    const std::uint32_t end = top.end;
    // The run's parts and takers end where those of the node after it begin.
    const auto partEnd = end < old.nodes.size() ? old.nodes[end].firstPart
                                                : static_cast<std::uint32_t>(old.parts.size());
    const auto takerEnd = end < old.nodes.size() ? old.nodes[end].firstTaker
                                                 : static_cast<std::uint32_t>(old.takers.size());
    const auto base = static_cast<std::uint32_t>(nodes.size());
    // The shifts are unsigned and may wrap, which still adds up right: with 5 parts now and an old
    // firstPart of 8 the shift is -3 modulo 2^32, and an old index of 10 becomes 7.
    const auto partShift = static_cast<std::uint32_t>(parts.size()) - top.firstPart;
    const auto takerShift = static_cast<std::uint32_t>(takers.size()) - top.firstTaker;
    const auto placerShift = static_cast<std::uint32_t>(placers.size()) - top.firstPlacer;
    nodes.resize(base + (end - was));
    Node* to = nodes.data() + base;
    const std::uint32_t shift = base - was;
    for (const Node* from = old.nodes.data() + was; from != old.nodes.data() + end; ++from, ++to) {
        *to = *from;
        to->parent += shift;
        to->end += shift;
        to->firstPart += partShift;
        to->firstTaker += takerShift;
        to->firstPlacer += placerShift;
        to->placerEnd += placerShift;
    }
    // The loop shifted this parent index as if the parent had moved along with the run, but it
    // lies outside the run and may have moved differently.
    nodes[base].parent = parent;
    parts.insert(parts.end(), old.parts.begin() + top.firstPart, old.parts.begin() + partEnd);
    takers.insert(takers.end(), old.takers.begin() + top.firstTaker, old.takers.begin() + takerEnd);
    // Placers need the stored placerEnd: those of an ancestor may come between this run's and the
    // first placer of the next node, so that node's firstPlacer could reach too far.
    placers.insert(placers.end(), old.placers.begin() + top.firstPlacer,
                   old.placers.begin() + top.placerEnd);
}

std::vector<Component*> UiTree::ActiveOf(std::uint8_t kinds) const {
    std::vector<Component*> found;
    const auto& [nodes, parts, takers, placers] = now_;
    for (std::uint32_t i = 0; i < nodes.size();) {
        const Node& node = nodes[i];
        // Asking the object alone is enough, as nodes under an inactive ancestor are never
        // reached: one at 2 with end 6 sends the loop straight to 6.
        if (!node.object->ActiveSelf()) {
            i = node.end;
            continue;
        }
        for (std::uint32_t p = node.firstPart; p < node.firstPart + node.partCount; ++p) {
            if (parts[p].kind & kinds) {
                found.push_back(parts[p].component);
            }
        }
        ++i;
    }
    return found;
}

}  // namespace Engine
