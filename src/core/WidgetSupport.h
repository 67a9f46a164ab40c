#pragma once
// Small pieces the widgets and screens share: showing an optional scene object, writing an
// optional label, and whole-number arithmetic for labels (a float division would put 29 of 100 at
// 30 after a ceiling).
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame::WidgetSupport {

// Touches the object only when its own flag changes, so a widget can decide every frame.
inline void SetShown(Engine::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// A screen wired without this label still does the rest of its work. A label written every frame
// with the same text costs a comparison, not a copy.
inline void SetLabel(Engine::Text* label, const std::string& text) {
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

// The smallest whole number at or above a / b, for b above 0.
inline int CeilDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && a > 0) {
        ++q;
    }
    return static_cast<int>(q);
}

// The whole number nearest to a / b, halves to the even neighbour, for b above 0.
inline int RoundHalfEvenDiv(long long a, long long b) {
    long long q = a / b;
    long long r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    if (2 * r > b || (2 * r == b && q % 2 != 0)) {
        ++q;
    }
    return static_cast<int>(q);
}

// Gear and player names are shown in capitals; only ASCII letters change, Chinese passes through.
inline std::string UpperCaseAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace TarnwickGame::WidgetSupport
