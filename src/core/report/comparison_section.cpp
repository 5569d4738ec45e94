#include "report/comparison_section.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "report/profile_section.h"
#include "report/report_section.h"
#include "variants/variant_pictures.h"

namespace kretos {
namespace {

constexpr double kGap = 12;      // between the section's objects, px
constexpr int kAxesHeight = 230; // most the axes' plot takes, px
// More variants than this side by side make columns too narrow to read: the table continues
// below with the next ones.
constexpr size_t kBlockVariants = 5;

} // namespace

void addComparisonSection(const App& app, std::vector<ReportObject>& objects, int firstNumber) {
    ReportSectionWriter section(objects, firstNumber);
    section.title("Porównanie wariantów");

    const Comparison comparison = compareVariants(app.variants.variants, app.fmt);
    std::string intro = "Warianty (każdy obliczony tak jak w oknie programu):";
    for (size_t i = 0; i < comparison.variants.size(); ++i) {
        const Variant& v = comparison.variants[i];
        intro += "\n" + std::to_string(i + 1) + ". " + v.name + " - " +
                 (v.file.empty() ? std::string("dane z okna programu") : "projekt " + v.file);
    }
    const double introHeight = 24 + 15.0 * static_cast<double>(comparison.variants.size());
    section.text(intro, introHeight).fontPoints = 9;
    section.skip(4);

    const size_t n = comparison.variants.size();
    const size_t blocks = std::max<size_t>(1, (n + kBlockVariants - 1) / kBlockVariants);
    const size_t perBlock = std::max<size_t>(1, (n + blocks - 1) / blocks);
    for (size_t first = 0; first < n; first += perBlock)
        section.drawing(comparisonTablePicture(comparison, first, first + perBlock, kSectionWidth),
                        kGap);
    section.text(comparisonLegend(), 64).fontPoints = 8;
    section.skip(4);
    section.drawing(variantAxesPicture(comparison, app.fmt, kSectionWidth, kAxesHeight), kGap);
}

} // namespace kretos
