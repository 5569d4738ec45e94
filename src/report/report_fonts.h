#pragma once
// Fonts of the report: sized in design pixels (96 per inch) and laid out against a 96-dpi
// device, so line breaks are the same on the screen, a printer, a PDF and a PNG.
#include <QFont>
#include <QString>

class QPaintDevice;

namespace kretos::report {

// Makes "Arial" resolve to Liberation Sans (its metric twin with the Polish letters) where
// Arial itself is missing. Called by the layout; safe to call again.
void ensureReportFonts();

// The 96-dpi device every text of the report is laid out against.
const QPaintDevice* designDevice();

// A font whose size is `px` design pixels (points × 96/72), unhinted.
QFont designFont(const QString& family, double px, bool bold = false, bool italic = false);

} // namespace kretos::report
