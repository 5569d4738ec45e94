#pragma once
// One routine writes a report section: its title, its texts and its drawings, one under another
// below every object already in the list, named and numbered as the report's own objects.
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "report/report_objects.h"

namespace kretos {

// One past the highest number any object's name ends in: where a section of unknown length,
// placed after others of unknown length, starts numbering.
int nextObjectNumber(const std::vector<ReportObject>& objects);

class ReportSectionWriter {
public:
    // Objects go below everything already in `objects`, numbered on from `firstNumber`.
    ReportSectionWriter(std::vector<ReportObject>& objects, int firstNumber);

    // The section's title "KretosText<n>", centred, 14 points: it begins a new page.
    ReportObject& title(std::string text, double height = 40);
    // A body text "KretosText<n>" across the band, `height` px high.
    ReportObject& text(std::string body, double height);
    // A drawing "KretosDrawing<n>" at the band's left edge, then `gap` px of space.
    ReportObject& drawing(Canvas picture, double gap);
    // Space before the next object, px.
    void skip(double px) { y_ += px; }

private:
    ReportObject& textObject(std::string body, double height);

    std::vector<ReportObject>& objects_;
    int number_;
    double y_ = 0; // below everything placed so far
};

} // namespace kretos
