/*
 * Turns scene text into its canonical form in three steps over one document, reading, sorting keys
 * in place and writing, with a failed read returning its error and line before the later steps.
 */
#include "app/SceneFormatter.h"

#include "app/JsoncReader.h"
#include "app/JsoncWriter.h"
#include "app/SceneKeyOrder.h"

namespace Tarnwick {

SceneFormatter::Result SceneFormatter::Format(std::string_view text) {
    JsoncDocument document;
    const JsoncReader::Result read = JsoncReader::Read(text, document);
    Result result;
    if (!read.ok) {
        result.error = read.error;
        result.line = read.line;
        return result;
    }
    SceneKeyOrder::Apply(document);
    result.text = JsoncWriter::Write(document);
    result.ok = true;
    return result;
}

}  // namespace Tarnwick
