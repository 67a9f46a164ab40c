// Feeds arbitrary bytes to the save-file reader and to every record kind on top of it. Any
// outcome but a result or a FormatError (a crash, a sanitizer report, another exception) is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
        for (auto kind : TarnwickGame::SaveFileKind::ALL) {
            const auto& shape = TarnwickGame::SaveFileKind::Shape(kind);
            try {
                if (TarnwickGame::SaveFileKind::IsList(kind)) {
                    for (const auto& fields : Engine::Nrbf::GenericList::Items(document, shape)) {
                        for (std::size_t i = 0; i < shape.FieldCount(); ++i) {
                            (void)fields.Text(i);
                        }
                    }
                } else {
                    const auto fields = shape.ReadRoot(document);
                    for (std::size_t i = 0; i < shape.FieldCount(); ++i) {
                        (void)fields.Text(i);
                    }
                }
            } catch (const Engine::Nrbf::FormatError&) {
            }
        }
        (void)TarnwickGame::SaveFileKind::Detect(document);
    } catch (const Engine::Nrbf::FormatError&) {
    }
    return 0;
}
