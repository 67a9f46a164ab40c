/*
 * Converts the whole highscore list to the bytes of a score file and back. One table of saved
 * names and members serves Shape, EncodeList and DecodeList, which keeps the written and the read
 * fields the same.
 */
#include "gamestate/Highscore.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

const Engine::Nrbf::RecordTable<Highscore>& Table() {
    static constexpr Engine::Nrbf::RecordMember<Highscore> MEMBERS[] = {
        {"scenarioId", &Highscore::scenarioId},
        {"difficulty", &Highscore::difficulty},
        {"version", &Highscore::version},
        {"score_miles_traveled", &Highscore::score_miles_traveled},
        {"score_miles_from_safety", &Highscore::score_miles_from_safety},
        {"score_days_survived", &Highscore::score_days_survived},
        {"result", &Highscore::result},
    };
    // Made on the first call and kept until the program ends, so the reference that Shape hands
    // out stays usable.
    static const Engine::Nrbf::RecordTable<Highscore> table("Highscore", MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& Highscore::Shape() {
    return Table().Class();
}

std::string Highscore::EncodeList(const std::vector<Highscore>& list) {
    return Table().EncodeList(list, SAVE_LIBRARY_NAME);
}

std::vector<Highscore> Highscore::DecodeList(std::string_view bytes) {
    return Table().DecodeList(bytes);
}

}  // namespace TarnwickGame
