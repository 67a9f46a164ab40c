#pragma once
// The six kinds of save file, the word that names each on the command line (its packet name
// without the underscore), the record class each holds, and recognising a file's kind from its
// content alone, and the most bytes a file of each kind may hold.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

// The library our record classes are written in. Readers ignore it, so files written by any
// build with these class shapes load.
inline constexpr std::string_view SAVE_LIBRARY_NAME =
    "Tarnwick, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

class SaveFileKind {
public:
    enum class Kind { GameState, MultipleRemaining, NextLocation, Profile, Score, Achievements };
    static constexpr std::array<Kind, 6> ALL{Kind::GameState,    Kind::MultipleRemaining,
                                             Kind::NextLocation, Kind::Profile,
                                             Kind::Score,        Kind::Achievements};

    static std::optional<Kind> FromWord(std::string_view word);
    static std::string_view Word(Kind kind);
    // The record class of the file; list kinds hold a list of it.
    static const Engine::Nrbf::FlatClass& Shape(Kind kind);
    static bool IsList(Kind kind);

    // Far more than any file of the kind the game writes: a record holds a few names and numbers
    // (under 1 KB), a list one entry per counter of the saved set, per score kept or per
    // achievement (tens of KB at most). A longer file is damaged or hostile and is refused from
    // its length, before it is read.
    static constexpr std::uintmax_t MAX_RECORD_LENGTH = 64 * 1024;
    static constexpr std::uintmax_t MAX_LIST_LENGTH = 1024 * 1024;
    static std::uintmax_t MaxLength(Kind kind) {
        return IsList(kind) ? MAX_LIST_LENGTH : MAX_RECORD_LENGTH;
    }

    // Throws Engine::Nrbf::FormatError when the root is none of the six.
    static Kind Detect(const Engine::Nrbf::Document& document);
    // Reads the bytes as a file of the kind and forgets what was read: throws when they are not
    // one (damaged, or a file of another kind).
    static void CheckDecodes(Kind kind, std::string_view bytes);
};

}  // namespace TarnwickGame
