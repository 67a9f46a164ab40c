#pragma once
// The calls a button or toggle makes: the bindings from the scene file, then the handlers that
// code added. A call that fails is logged with the object's path and the others still run, so
// one broken binding does not silence a whole button.
#include <functional>
#include <vector>

#include "engine/Binding.h"
#include "engine/TypeInfo.h"

namespace Engine {

class SceneObject;

template <class... A>
class CallList {
public:
    using Handler = std::function<void(A...)>;

    int Add(Handler handler) {
        handlers_.push_back(Entry{nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t Count() const { return handlers_.size(); }

    // passValue fills the argument of a binding that gives none, from the event's value.
    void Invoke(const std::vector<Binding>& bindings, const SceneObject& where, A... args,
                void (*passValue)(ArgKind, MethodArg&, A...) = nullptr);

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

// Logs a failed call of an interface element.
void LogCallFailure(const SceneObject& where, const char* what);

template <class... A>
void CallList<A...>::Invoke(const std::vector<Binding>& bindings, const SceneObject& where,
                            A... args, void (*passValue)(ArgKind, MethodArg&, A...)) {
    for (const Binding& binding : bindings) {
        try {
            if (passValue && binding.IsResolved() && binding.argument.kind == ArgKind::None) {
                MethodArg arg = binding.argument;
                passValue(binding.method->arg, arg, args...);
                Binding withValue = binding;
                withValue.argument = arg;
                withValue.Invoke();
            } else {
                binding.Invoke();
            }
        } catch (const std::exception& e) {
            LogCallFailure(where, e.what());
        }
    }
    // A handler may remove itself; run over a copy.
    const auto handlers = handlers_;
    for (const Entry& entry : handlers) {
        try {
            entry.handler(args...);
        } catch (const std::exception& e) {
            LogCallFailure(where, e.what());
        }
    }
}

}  // namespace Engine
