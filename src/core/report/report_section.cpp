/*
 * Stacks a section's objects down one running height, which starts below the lowest bottom edge in
 * the caller's list and moves on with each object appended. The writer keeps a reference to that
 * list, so the list must outlive it, and the height is not read again if others append meanwhile.
 */
#include "report/report_section.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kretos {

int nextObjectNumber(const std::vector<ReportObject>& objects) {
    int next = 1;
    for (const ReportObject& o : objects) {
        size_t digits = o.name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(o.name[digits - 1])))
            --digits;
        // Tails of ten or more digits are skipped, as stoi could throw on a value beyond int.
        // KretosText9 and KretosPicture16 give 17.
        if (digits < o.name.size() && o.name.size() - digits < 10)
            next = std::max(next, std::stoi(o.name.substr(digits)) + 1);
    }
    return next;
}

ReportSectionWriter::ReportSectionWriter(std::vector<ReportObject>& objects, int firstNumber)
    : objects_(objects), number_(firstNumber) {
    for (const ReportObject& o : objects_)
        y_ = std::max(y_, o.top + o.height);
}

ReportObject& ReportSectionWriter::textObject(std::string body, double height) {
    ReportObject& o = objects_.emplace_back();
    o.kind = ReportObject::Text;
    o.name = "KretosText" + std::to_string(number_++);
    o.left = 10;
    o.top = y_;
    o.width = 630;
    o.height = height;
    o.text = std::move(body);
    y_ += height;
    // The reference points into the vector, so the next append may invalidate it.
    return o;
}

ReportObject& ReportSectionWriter::title(std::string text, double height) {
    ReportObject& o = textObject(std::move(text), height);
    o.startsPage = true;
    o.style = ReportObject::Style::Title;
    o.fontPoints = 14;
    o.lineSpacing = 3;
    o.autoWidth = true;
    o.centredInBand = true;
    o.hAlign = ReportObject::HAlign::Center;
    return o;
}

ReportObject& ReportSectionWriter::text(std::string body, double height) {
    ReportObject& o = textObject(std::move(body), height);
    o.style = ReportObject::Style::Body;
    o.lineSpacing = 2;
    return o;
}

ReportObject& ReportSectionWriter::drawing(Canvas picture, double gap) {
    ReportObject& o = objects_.emplace_back();
    o.kind = ReportObject::Drawing;
    o.name = "KretosDrawing" + std::to_string(number_++);
    o.left = 0;
    o.top = y_;
    o.width = picture.width;
    o.height = picture.height;
    o.drawing = std::move(picture);
    // The gap stays outside the object's own height: 300 px with a gap of 18 puts the next top 318
    // lower.
    y_ += o.height + gap;
    return o;
}

} // namespace kretos
