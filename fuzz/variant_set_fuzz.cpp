// libFuzzer target for the variant set file ("Zapisz zestaw..."): any text must be read or
// refused with a message; what reads must write back as a set that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "project/project_writer.h"
#include "variants/variant_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kretos;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto variants = parseVariantSet(text, "/zestawy/a.kwz", &error);
    if (!variants) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = variantSetText(*variants, "/zestawy/a.kwz");
    const auto again = parseVariantSet(written, "/zestawy/a.kwz", &error);
    if (!again || again->size() != variants->size()) std::abort();
    for (std::size_t i = 0; i < variants->size(); ++i)
        if ((*again)[i].name != (*variants)[i].name ||
            projectText((*again)[i].inputs) != projectText((*variants)[i].inputs))
            std::abort();
    return 0;
}
