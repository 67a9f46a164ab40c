#pragma once
// One event the timeline marks when it is raised: a wound, a bite, a find. A plain record held
// in the recorder's list of design-time settings, so that a new event is marked without code.
#include <string>

#include "engine/TypeInfo.h"
#include "outcomes/Timeline.h"

namespace TarnwickGame {

struct TimelineMarkEvent {
    std::string eventName;  // an event without argument
    Timeline::MarkKind kind = Timeline::MarkKind::Wound;
    std::string text;  // what the recap says of it, "被熊抓伤"

    static void Reflect(Engine::TypeInfo<TimelineMarkEvent>& type) {
        type.Field("eventName", &TimelineMarkEvent::eventName)
            .Field("kind", &TimelineMarkEvent::kind)
            .Field("text", &TimelineMarkEvent::text);
    }
};

}  // namespace TarnwickGame
