/*
 * Puts a question object between a button and its calls: Ask shows it, or runs GoAhead at once
 * when NeedsAsking says no, and Cancel hides it with no calls made.
 */
#include "presentation/AskFirst.h"

#include "engine/SceneObject.h"
#include "engine/ui/CallList.h"

namespace TarnwickGame {

void AskFirst::Reflect(Engine::TypeInfo<AskFirst>& type) {
    type.Field("question", &AskFirst::question).Required();
    type.Field("onGoAhead", &AskFirst::onGoAhead);
    type.Method("Ask", &AskFirst::Ask);
    type.Method("GoAhead", &AskFirst::GoAhead);
    type.Method("Cancel", &AskFirst::Cancel);
}

void AskFirst::Ask() {
    if (!NeedsAsking()) {
        GoAhead();
        return;
    }
    question->SetActive(true);
}

void AskFirst::GoAhead() {
    // Also reached from Ask without the question shown.
    question->SetActive(false);
    // Logged and carried on past a failing call, as a button does.
    Engine::CallList<>().Invoke(onGoAhead, Object());
}

void AskFirst::Cancel() {
    question->SetActive(false);
}

}  // namespace TarnwickGame
