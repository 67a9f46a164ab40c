#pragma once
// Writes the values of a scene file onto the fields of a component, by each field's reflected
// type: numbers, bools, texts, colours, enums (by name or number), asset paths (the file must
// exist), lists, fixed arrays and records. References and calls can only be resolved once every
// object exists, so they are handed to the resolver with where they were written.
#include <filesystem>

#include "engine/LoadReport.h"

namespace Engine {

class ReferenceResolver;
class TypeInfoBase;
struct ValueType;

class ValueApplier {
public:
    ValueApplier(LoadReport& report, ReferenceResolver& resolver, std::filesystem::path contentDir);

    // Writes value into the field at address, of the given type; a value that does not fit is
    // an error at site, and the field keeps what it had.
    void Apply(void* address, const ValueType& type, const SceneValue& value,
               const ValueSite& site);

private:
    void ApplyInt(void* address, const ValueType& type, const SceneValue& value,
                  const ValueSite& site);
    void ApplyColour(void* address, const SceneValue& value, const ValueSite& site);
    void ApplyList(void* address, const ValueType& type, const SceneValue& value,
                   const ValueSite& site);
    void ApplyRecord(void* address, const TypeInfoBase& record, const SceneValue& value,
                     const ValueSite& site);
    bool CheckAsset(const SceneValue& value, const ValueSite& site);

    LoadReport& report_;
    ReferenceResolver& resolver_;
    std::filesystem::path contentDir_;
};

}  // namespace Engine
