#pragma once
// The seven conclusions of the report ("TAK" when a check is met, "NIE" when not).
namespace kretos {
struct App;
struct ReportVariables;

// Sets msiw, mnrw, mnzw, mnow, mnlw, mnoe and mnse in that order, from the program-wide values
// and the stress page's typed result (Globals::stress), never from the fields' texts. A value
// equal to its limit passes. A value or limit that is not a finite number (an overflowed or
// undefined result) never passes: the check is "NIE". The operating stresses pass as the
// stress page judged them.
void setReportConclusions(App& app, ReportVariables& vars);

} // namespace kretos
