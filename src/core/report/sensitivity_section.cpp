#include "report/sensitivity_section.h"

#include <string>

#include "app/app.h"
#include "report/profile_section.h"
#include "report/report_section.h"
#include "sensitivity/sensitivity_pictures.h"

namespace kretos {
namespace {

constexpr double kGap = 14; // between the section's objects, px
constexpr int kChartHeight = 340;
// A table larger than this is split into blocks that each fit a page beside nothing else.
constexpr size_t kBlockRows = 18, kBlockColumns = 8;

std::string rangeLine(const SensitivityRange& r, const FormatSettings& fs) {
    return std::string(parameterInfo(r.parameter).caption) + ": od " +
           formatParameterValue(r.from, fs) + " do " + formatParameterValue(r.to, fs) + " co " +
           formatParameterValue(r.step, fs);
}

} // namespace

void addSensitivitySection(const App& app, std::vector<ReportObject>& objects, int firstNumber) {
    ReportSectionWriter section(objects, firstNumber);
    section.title("Analiza wrażliwości siły instalacyjnej");

    const FormatSettings& fs = app.fmt;
    const SensitivityResult result = computeSensitivity(app, app.sensitivity);
    const SensitivitySettings& s = result.settings;
    std::string intro =
        "Wiersze - " + rangeLine(s.rows, fs) + ".\nKolumny - " + rangeLine(s.columns, fs) + ".\n";
    const SensitivityParameter fixed = static_cast<SensitivityParameter>(
        3 - static_cast<int>(s.rows.parameter) - static_cast<int>(s.columns.parameter));
    if (s.rows.parameter != s.columns.parameter) {
        const SensitivityParameterInfo& info = parameterInfo(fixed);
        intro += std::string(info.caption) + " bez zmian: " + (app.w.*info.input).text + ".\n";
    }
    intro += std::string("Pozostałe dane jak w projekcie; balastowanie: ") +
             (ballastOf(app.w) == 1 ? "tak" : "nie") +
             (s.otherBallast ? " (obok tabela dla drugiego wariantu)." : ".");
    if (!result.error.empty()) {
        section.text(intro + "\n\nAnalizy nie wykonano: " + result.error, 120);
        return;
    }
    intro += "\n" + designPointLine(result, fs, DesignLineFor::Report);
    section.text(intro, 96);
    section.skip(6);

    // Blocks of even size: 25 columns are 7 + 6 + 6 + 6, not 8 + 8 + 8 + 1.
    const auto blockSize = [](size_t n, size_t most) {
        const size_t blocks = (n + most - 1) / most;
        return blocks == 0 ? most : (n + blocks - 1) / blocks;
    };
    const size_t rowBlock = blockSize(result.rowValues.size(), kBlockRows);
    const size_t columnBlock = blockSize(result.columnValues.size(), kBlockColumns);
    for (size_t t = 0; t < result.tables.size(); ++t)
        for (size_t r = 0; r < result.rowValues.size(); r += rowBlock)
            for (size_t c = 0; c < result.columnValues.size(); c += columnBlock)
                section.drawing(sensitivityTablePicture(result, t, fs, kSectionWidth, r,
                                                        r + rowBlock, c, c + columnBlock),
                                kGap);
    section.text("Ramka: punkt projektowy. " + markLegend(), 98).fontPoints = 8;
    section.skip(6);
    for (size_t t = 0; t < result.tables.size(); ++t)
        section.drawing(sensitivityChart(result, t, fs, kSectionWidth, kChartHeight), kGap);
}

} // namespace kretos
