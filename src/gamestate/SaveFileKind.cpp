/*
 * Maps each kind of save file to its word, its record class and its decoder, and works out the
 * kind of a parsed file from its root class. FromWord and Detect both walk ALL and compare against
 * what Word or Shape gives, so the switches are the one place where a kind is tied to its data. A
 * new kind needs a place in ALL, a case in each switch and, if it is a list, a mention in IsList;
 * without the place in ALL neither search can find it.
 */
#include "gamestate/SaveFileKind.h"

#include <fmt/format.h>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/GenericList.h"
#include "gamestate/AchievementSavePacket.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/Highscore.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/RemainingSavePacket.h"

namespace TarnwickGame {

std::optional<SaveFileKind::Kind> SaveFileKind::FromWord(std::string_view word) {
    for (Kind kind : ALL) {
        if (Word(kind) == word) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view SaveFileKind::Word(Kind kind) {
    switch (kind) {
        case Kind::GameState:
            return "gamestate";
        case Kind::MultipleRemaining:
            return "multipleremaining";
        case Kind::NextLocation:
            return "nextlocation";
        case Kind::Profile:
            return "profile";
        case Kind::Score:
            return "score";
        case Kind::Achievements:
            return "achievements";
    }
    // Reached only by a value outside the enumerators, since each of the six returns above.
    return {};
}

const Engine::Nrbf::FlatClass& SaveFileKind::Shape(Kind kind) {
    switch (kind) {
        case Kind::GameState:
            return GameStatePacket::Shape();
        case Kind::MultipleRemaining:
            return RemainingSavePacket::Shape();
        case Kind::NextLocation:
            return NextLocationSavePacket::Shape();
        case Kind::Profile:
            return PlayerProfilePacket::Shape();
        case Kind::Score:
            return Highscore::Shape();
        case Kind::Achievements:
            return AchievementSavePacket::Shape();
    }
    return GameStatePacket::Shape();
}

bool SaveFileKind::IsList(Kind kind) {
    return kind == Kind::MultipleRemaining || kind == Kind::Score || kind == Kind::Achievements;
}

// Goes by the class name of the root object alone; the members are not looked at here, so a file
// can be detected as a kind and still fail CheckDecodes.
SaveFileKind::Kind SaveFileKind::Detect(const Engine::Nrbf::Document& document) {
    const Engine::Nrbf::Object& root = document.objects[document.root];
    if (root.kind != Engine::Nrbf::Object::Kind::Class) {
        throw Engine::Nrbf::FormatError(root.offset, "the root object is not a class record");
    }
    const std::string& name = document.ClassOf(root).name;
    for (Kind kind : ALL) {
        const std::string_view shape = Shape(kind).Name();
        // A list file has the generic list class as its root, with the record class named inside
        // that name, so plain equality would not match it. The other kinds have the record itself
        // as root.
        if (IsList(kind) ? Engine::Nrbf::GenericList::IsListOf(name, shape) : name == shape) {
            return kind;
        }
    }
    throw Engine::Nrbf::FormatError(
        document.ClassOf(root).offset,
        fmt::format("the root is class {}, which is not one of the save records", name));
}

// The decoded packet is dropped on purpose: a normal return means the bytes decoded, and failure
// comes out as the decoder's exception. List kinds must go through DecodeList, because their root
// is a list and not a single record.
void SaveFileKind::CheckDecodes(Kind kind, std::string_view bytes) {
    switch (kind) {
        case Kind::GameState:
            GameStatePacket::Decode(bytes);
            return;
        case Kind::MultipleRemaining:
            RemainingSavePacket::DecodeList(bytes);
            return;
        case Kind::NextLocation:
            NextLocationSavePacket::Decode(bytes);
            return;
        case Kind::Profile:
            PlayerProfilePacket::Decode(bytes);
            return;
        case Kind::Score:
            Highscore::DecodeList(bytes);
            return;
        case Kind::Achievements:
            AchievementSavePacket::DecodeList(bytes);
            return;
    }
}

}  // namespace TarnwickGame
