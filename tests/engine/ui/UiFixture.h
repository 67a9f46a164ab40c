#pragma once
// Small interface trees for the tests of this folder: a panel of a given canvas rectangle and
// components whose bound method counts its calls.
#include "engine/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace UiTests {

inline Engine::RectTransform* Place(TestSupport::TestScene& scene, const std::string& path,
                                    Engine::Rect rect) {
    auto* object = scene.Object(path);
    auto* transform = object->GetComponent<Engine::RectTransform>();
    if (!transform) {
        transform = object->AddComponent<Engine::RectTransform>();
    }
    transform->AnchorAt(Engine::Vector2{0, 0});
    transform->SetWorldRect(rect);
    return transform;
}

class ClickCounter : public Engine::Component {
public:
    int clicks = 0;
    int lastArg = 0;
    bool lastBool = false;
    void Count() { ++clicks; }
    void CountBy(int n) {
        clicks += n;
        lastArg = n;
    }
    void Switched(bool on) {
        ++clicks;
        lastBool = on;
    }
    static void Reflect(Engine::TypeInfo<ClickCounter>& type) {
        type.Method("Count", &ClickCounter::Count);
        type.Method("CountBy", &ClickCounter::CountBy);
        type.Method("Switched", &ClickCounter::Switched);
    }
};

// A binding resolved the way the scene loader resolves one.
inline Engine::Binding BindTo(ClickCounter& counter, const char* method) {
    static const Engine::TypeInfo<ClickCounter> info = [] {
        Engine::TypeInfo<ClickCounter> i;
        ClickCounter::Reflect(i);
        return i;
    }();
    Engine::Binding binding;
    binding.target = &counter.Object();
    binding.call = std::string("ClickCounter.") + method;
    binding.self = &counter;
    binding.method = info.FindMethod(method);
    return binding;
}

}  // namespace UiTests
