#pragma once
// Reads one object graph from bytes that may have been edited, damaged or made to hurt. Every
// length and count is checked against the bytes that are left before anything is sized from it,
// nesting is bounded, references must land on a record of the right kind, and the graph may not
// loop. Anything else is a FormatError naming the byte offset; the reader never crashes on input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Document.h"

namespace Engine::Nrbf {

class Reader {
public:
    // Deeper than this, whether by records written inside records or by chains of references, a
    // file is refused: the save files need three levels.
    static constexpr int MAX_DEPTH = 16;

    static Document Read(std::string_view bytes);

private:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    [[noreturn]] void Fail(std::size_t offset, const std::string& reason) const;
    // The checks on every byte read stay inline; only the failure is out of line.
    void Need(std::size_t count, const char* what) const {
        if (Left() < count) [[unlikely]] {
            FailShort(count, what);
        }
    }
    [[noreturn]] void FailShort(std::size_t count, const char* what) const;
    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t value = 0;
        for (std::size_t i = 4; i-- > 0;) {
            value = (value << 8) | static_cast<std::uint8_t>(bytes_[pos_ + i]);
        }
        pos_ += 4;
        return static_cast<std::int32_t>(value);
    }
    std::string_view Text(const char* what);
    std::size_t Left() const { return bytes_.size() - pos_; }

    void ReadHeader();
    void ReadLibrary();
    std::size_t ReadObjectRecord(RecordType type, std::size_t offset, int depth);
    std::size_t ReadString(std::size_t offset);
    std::size_t ReadClass(RecordType type, std::size_t offset, int depth);
    std::size_t ReadArray(std::size_t offset, int depth);
    MemberType ReadAdditionalInfo(BinaryType binary, std::size_t offset);
    std::string_view LibraryName(std::int32_t id, std::size_t offset) const;
    Value ReadMemberValue(const MemberType& type, std::string_view member, int depth);
    void ReadElements(std::size_t array, int depth);
    std::size_t NewObject(Object::Kind kind, std::int32_t id, std::size_t offset);
    RecordType NextRecordSkippingLibraries(std::size_t& offset);

    // Points every object at its slice of the pools, once they have stopped growing.
    void AttachSlices();
    void Resolve();
    // where names the slot in messages; it is only called when something is wrong.
    template <class Where>
    void ResolveValue(Value& value, const MemberType& type, const Where& where);
    void CheckGraph() const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
    Document doc_;
    std::int32_t rootId_ = 0;
    // Writers number objects 1, 2, 3...: ids up to the file's size go in a table, any others in
    // the map, so that the table never grows beyond what the bytes justify.
    std::size_t FindObject(std::int32_t id) const;
    bool AddObjectId(std::int32_t id, std::size_t index);
    std::vector<std::size_t> denseIds_;
    std::unordered_map<std::int32_t, std::size_t> objectIds_;
    std::unordered_map<std::int32_t, std::string_view> libraries_;

    // Where each object's members or elements start in the document's pools, by object index.
    struct Slice {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<Slice> slices_;
    // An object's members and elements are gathered here first and moved to the pool when the
    // object is complete, because the objects written inside it finish before it does.
    std::vector<Value> valueStack_;
    std::vector<ArrayElement> elementStack_;
};

}  // namespace Engine::Nrbf
