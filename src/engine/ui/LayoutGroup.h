#pragma once
// Places the active children of its object one after another, down (vertical) or across
// (horizontal), with padding and spacing. It may stretch the children across the other axis and
// grow or shrink its own length to fit them (the content of a scroll view).
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacing = 0;
    bool childControlCross = true;  // children fill the other axis
    bool fitContent = false;        // this rectangle's length becomes that of the children

    static void Reflect(TypeInfo<LayoutGroup>& type);

    // Places the children inside this rectangle (given in canvas units).
    void Apply();

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    static void Reflect(TypeInfo<VerticalLayoutGroup>& type) { type.Inherit<LayoutGroup>(); }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    static void Reflect(TypeInfo<HorizontalLayoutGroup>& type) { type.Inherit<LayoutGroup>(); }
};

}  // namespace Engine
