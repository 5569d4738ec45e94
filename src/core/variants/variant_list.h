#pragma once
// A design variant and the list of them the program keeps while it runs.
#include <string>
#include <vector>

#include "project/project_records.h"

namespace kretos {

struct Variant {
    std::string name;
    std::string file;   // the project it was taken from (full path); empty for the window's state
    ProjectData inputs; // an empty cover means the stress page proposes one from the profile
};

// The list the window "Porównanie wariantów" holds while the program runs; never stored in a
// project (a set file keeps it).
struct VariantList {
    std::vector<Variant> variants;
    // "Wariant N" with the lowest N no variant is called yet.
    std::string nextDefaultName() const;
};

} // namespace kretos
