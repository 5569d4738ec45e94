#pragma once
// The seven conclusions of the report ("TAK" when a check is met, "NIE" when not).
namespace kretos {
struct App;
struct ReportVariables;

// Sets msiw, mnrw, mnzw, mnow, mnlw, mnoe and mnse in that order. A value equal to its limit
// passes. A value or limit that is not a finite number (an overflowed or undefined result)
// never passes: the check is "NIE". A field text that is no number raises the conversion
// error, leaving the conclusions set before it.
void setReportConclusions(App& app, ReportVariables& vars);

} // namespace kretos
