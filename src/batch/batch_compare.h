#pragma once
// kretos-batch --compare A.krt B.krt [C.krt ...]: the variants' table as text, one row a line
// with tabs between the variants.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "variants/variants.h"

namespace kretos::batch {
struct Options;

// "--compare" and the project files after it (up to the next option); false when the argument
// is another option. A Polish message in `error` for a bad use.
bool compareOption(const std::vector<std::string_view>& args, size_t& i, Options& o,
                   std::string& error);
// The whole command line's use of --compare: two projects at least, no other project beside
// them (the first compared is the run's project). A Polish message, empty when good.
std::string checkCompareOption(Options& o);

// Every compared project read as a variant into `list`, before anything is computed. The Polish
// message naming the first project that cannot be read; nullopt when all were.
std::optional<std::string> loadComparedProjects(const Options& o, VariantList& list);

// The table: a heading, a header line (quantity, unit, the variants' names, the most
// favourable one), each group's heading in brackets and one line per row.
void printComparison(const Comparison& comparison, std::ostream& out);

} // namespace kretos::batch
