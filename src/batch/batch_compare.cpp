/*
 * Gathers the projects named after --compare and prints their comparison as a tab-separated table.
 * compareOption collects file names while the command line is parsed, checkCompareOption judges
 * them once the whole line is known, loadComparedProjects reads the files, and printComparison
 * writes rows that were computed elsewhere.
 */
#include "batch_compare.h"

#include <ostream>

#include "batch_options.h"
#include "batch_run.h"

namespace kretos::batch {

bool compareOption(const std::vector<std::string_view>& args, size_t& i, Options& o,
                   std::string& error) {
    if (args[i] != "--compare") return false;
    // A lone "-" counts as a file name, while "--" or "-x" ends the list. i stays on the last name
    // taken, because the caller's loop steps past it.
    while (i + 1 < args.size() && !(args[i + 1].size() > 1 && args[i + 1][0] == '-')) {
        if (args[i + 1].empty()) {
            error = "Pusta nazwa pliku projektu.";
            return true;
        }
        o.compare.emplace_back(args[++i]);
    }
    return true;
}

std::string checkCompareOption(Options& o) {
    if (o.compare.empty()) {
        if (o.reportsSection("porownanie"))
            return "Składowa raportu porownanie działa tylko z --compare.";
        return {};
    }
    if (o.compare.size() < 2) return "Opcja --compare wymaga co najmniej dwóch plików projektu.";
    if (!o.project.empty()) return "Przy --compare pliki projektów podaje się tylko po tej opcji.";
    o.project = o.compare.front();
    return {};
}

std::optional<std::string> loadComparedProjects(const Options& o, VariantList& list) {
    std::vector<Variant> variants;
    for (const std::string& path : o.compare) {
        std::string error;
        std::optional<Variant> v = variantFromFile(path, &error);
        if (!v) return error;
        variants.push_back(std::move(*v));
    }
    // Reached only after the last file was read, so a failure leaves the caller's list as it was.
    list.variants = std::move(variants);
    return std::nullopt;
}

void printComparison(const Comparison& comparison, std::ostream& out) {
    out << "Porównanie wariantów\n";
    out << "Wielkość\tJednostka";
    for (const Variant& v : comparison.variants)
        out << '\t' << validUtf8(v.name);
    out << "\tNajkorzystniejszy\n";
    std::string group;
    for (const ComparisonRow& row : comparison.rows) {
        // A heading comes out whenever the group changes, so rows of one group must be adjacent.
        if (row.group != group) {
            group = row.group;
            out << '[' << group << "]\n";
        }
        out << row.name << '\t' << row.unit;
        for (const std::string& text : row.texts)
            out << '\t' << validUtf8(text);
        out << '\t' << (row.best >= 0 ? validUtf8(comparison.variants[row.best].name) : "") << '\n';
    }
}

} // namespace kretos::batch
