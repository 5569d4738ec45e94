/*
 * Lays out one report section from top to bottom: title, introductory text, table pictures, legend
 * and charts. The numbers come from a single computeSensitivity call, so text, tables and charts
 * show the same result. The text and drawing helpers share the running number and vertical
 * position, which makes the order of the calls the order on the page. A result with an error ends
 * the section after the introduction.
 */
#include "report/sensitivity_section.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "report/profile_section.h"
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
    double y = belowAll(objects);
    int number = firstNumber;
    const auto text = [&](double height, std::string body, bool title) -> ReportObject& {
        return appendTextObject(objects, std::move(body), title, height, number, y);
    };
    const auto drawing = [&](Canvas d) {
        appendDrawingObject(objects, std::move(d), number, y, kGap);
    };

    // The returned reference is used at once, since a later append to the vector may move its
    // elements.
    text(40, "Analiza wrażliwości siły instalacyjnej", true).startsPage = true;

    const FormatSettings& fs = app.fmt;
    const SensitivityResult result = computeSensitivity(app, app.sensitivity);
    const SensitivitySettings& s = result.settings;
    std::string intro =
        "Wiersze - " + rangeLine(s.rows, fs) + ".\nKolumny - " + rangeLine(s.columns, fs) + ".\n";
    // The enum values 0, 1 and 2 add up to 3, so subtracting two different ones leaves the third:
    // Friction 0 and FluidWeight 2 give FluidDrag 1. Two equal ones can give a value outside the
    // enum, such as 3 - 0 - 0, so the test below must come before the lookup.
    const SensitivityParameter fixed = static_cast<SensitivityParameter>(
        3 - static_cast<int>(s.rows.parameter) - static_cast<int>(s.columns.parameter));
    if (s.rows.parameter != s.columns.parameter) {
        const SensitivityParameterInfo& info = parameterInfo(fixed);
        const Control* field = app.w.find(info.field);
        intro += std::string(info.caption) + " bez zmian: " + (field ? field->text : "") + ".\n";
    }
    intro += std::string("Pozostałe dane jak w projekcie; balastowanie: ") +
             (app.w.CB_balast.itemIndex == 1 ? "tak" : "nie") +
             (s.otherBallast ? " (obok tabela dla drugiego wariantu)." : ".");
    if (!result.error.empty()) {
        text(120, intro + "\n\nAnalizy nie wykonano: " + result.error, false);
        return;
    }
    // The cell's trajectory status is filled together with Tf and DSC, so an empty one means there
    // is no force to print.
    const SensitivityCell& d = result.design;
    if (!d.trajectoryStatus.empty())
        intro += "\nPunkt projektowy: Tf = " + formatNumber(d.Tf, 2, fs) +
                 " kN, DSC = " + formatNumber(d.DSC, 2, fs) +
                 " kN; stan naprężeń: " + (d.stressStatus.empty() ? d.stopMessage : d.stressStatus);
    else
        intro += "\nPunkt projektowy: obliczenia przerwane: " + d.stopMessage;
    text(96, intro, false);
    y += 6;

    // Blocks of even size: 25 columns are 7 + 6 + 6 + 6, not 8 + 8 + 8 + 1.
    const auto blockSize = [](size_t n, size_t most) {
        // Both divisions round up: 25 columns make (25 + 7) / 8 = 4 blocks of (25 + 3) / 4 = 7,
        // starting at 0, 7, 14 and 21. The end handed to the picture can lie past the last value,
        // here 21 + 7 = 28.
        const size_t blocks = (n + most - 1) / most;
        return blocks == 0 ? most : (n + blocks - 1) / blocks;
    };
    const size_t rowBlock = blockSize(result.rowValues.size(), kBlockRows);
    const size_t columnBlock = blockSize(result.columnValues.size(), kBlockColumns);
    for (size_t t = 0; t < result.tables.size(); ++t)
        for (size_t r = 0; r < result.rowValues.size(); r += rowBlock)
            for (size_t c = 0; c < result.columnValues.size(); c += columnBlock)
                drawing(sensitivityTablePicture(result, t, fs, kSectionWidth, r, r + rowBlock, c,
                                                c + columnBlock));
    text(98, "Ramka: punkt projektowy. " + markLegend(), false).fontPoints = 8;
    y += 6;
    for (size_t t = 0; t < result.tables.size(); ++t)
        drawing(sensitivityChart(result, t, fs, kSectionWidth, kChartHeight));
}

} // namespace kretos
