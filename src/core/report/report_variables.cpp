#include "report/report_variables.h"

#include "app/app.h"
#include "report/report_conclusions.h"

namespace kretos {

std::string quoteReportText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    out += '\'';
    return out;
}

std::string evaluateReportExpression(std::string_view expression) {
    if (expression.size() < 2 || expression.front() != '\'' || expression.back() != '\'')
        return std::string(expression);
    const std::string_view inner = expression.substr(1, expression.size() - 2);
    std::string out;
    out.reserve(inner.size());
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\'') {
            // Inside a quoted string a quote stands only doubled; a lone one ends the string,
            // so the expression is no single string and stands for itself.
            if (i + 1 >= inner.size() || inner[i + 1] != '\'') return std::string(expression);
            ++i;
        }
        out += inner[i];
    }
    return out;
}

namespace {

void setText(ReportVariables& vars, std::string_view name, std::string_view text) {
    vars.set(name, quoteReportText(text));
}

} // namespace

void ZmienneRaport(App& app, ReportVariables& vars) {
    const WindowState& w = app.w;
    const Globals& g = app.g;
    auto text = [&](std::string_view name, const Control& c) { setText(vars, name, c.text); };
    // A trajectory input as the report prints it: read back and written with one decimal.
    auto oneDecimal = [&](std::string_view name, const Control& c) {
        setText(vars, name, app.fmtNum(app.num(c), P1));
    };
    auto value = [&](std::string_view name, double v, int decimals) {
        setText(vars, name, app.fmtNum(v, decimals));
    };

    vars.set(" Zmienne", std::nullopt);

    // Pipe and installation inputs, as typed.
    text("D", w.LE_Dz);
    text("GrS", w.LE_GrS);
    text("grp", w.LE_grubPowOchr);
    text("SMYS", w.LE_SMYS);
    text("E", w.LE_modulE);
    text("poi", w.LE_WspPoissona);
    text("cos", w.LE_CobjStali);
    text("cow", w.LE_CiezarObjWody);
    text("cop", w.LE_Ciezar_ObjPluczki);
    setText(vars, "bal", w.CB_balast.selectedText());
    // The ballast liquid counts only while ballasting is chosen (the list is enabled then).
    setText(vars, "cbal",
            w.CB_cieczbalast.enabled ? w.CB_cieczbalast.selectedText() : "nie dotyczy");
    text("jop", w.LE_OporPluczki);
    text("chk", w.LE_CisnHK);
    text("wtrg", w.LE_WspTarcia);
    text("wspo", w.LE_WspObciazenia);
    text("wspb", w.LE_WspBezpiecz);

    // Operating conditions.
    text("tempM", w.LE_TempMont);
    text("tempE", w.LE_TempEkspl);
    text("przykG", w.LE_WysokGrunt);
    text("cobjG", w.LE_gestGrunt);
    // A watercourse column belongs to the report only with the picture "Przeszkoda wodna".
    setText(vars, "slupC", w.RB_CiekWodny.checked ? w.LE_SlupWody.text : "nie dotyczy");
    text("slupW", w.LE_wodaGrunt);
    text("podcn", w.LE_podcisn);
    text("cisnR", w.LE_CisnWewnR);
    setText(vars, "pojazd", w.CB_pojazdyObc.selectedText());

    // Trajectory inputs.
    oneDecimal("alfa", w.LE_Traj_alfa);
    oneDecimal("beta", w.LE_Traj_beta);
    oneDecimal("L", w.LE_Traj_L);
    oneDecimal("L1", w.LE_prostyL1);
    oneDecimal("L5", w.LE_prostyL5);
    oneDecimal("Hwe", w.LE_Traj_Hwe);
    oneDecimal("Hwy", w.LE_Traj_Hwy);
    // The rule the minimum bend radius came from; each button tested on its own, so with none
    // checked the template's own value (if any) stands.
    if (w.RB_praktyki.checked) setText(vars, "mpgr", w.LE_Praktyki.caption);
    if (w.RB_Nzd.checked) setText(vars, "mpgr", w.LE_dopuszczNZ.caption);
    if (w.RB_DCA.checked) setText(vars, "mpgr", w.LE_DCA.caption);

    // Trajectory results.
    oneDecimal("mpg", w.LE_Traj_MinR);
    text("pgwe", w.LE_Traj_Rwe);
    text("pgwy", w.LE_Traj_Rwy);
    value("Nzmax", g.Nzmax, P2);
    text("Nzdop", w.LE_DopNapZgin);
    text("L2", w.LE_Traj_L2);
    text("L3", w.LE_Traj_L3);
    text("L4", w.LE_Traj_L4);

    // Pull force.
    value("wypor", g.wypor, P4);
    value("crury", g.wypor + g.cnetto, P4);
    value("Tb", g.Tb, P2);
    value("Tc", g.Tc, P2);
    value("Td", g.Tc + g.dTdc, P2);
    value("Te", g.Te, P2);
    value("Tf", g.Tf, P2);
    text("DSC", w.LE_DopSilaCiagn);

    // Installation stresses at B, C, D and E, then their limits.
    const struct {
        const char* prefix;
        const Control* fields[4];
    } rows[] = {
        {"Nr", {&w.LE_NaprRozcB, &w.LE_NaprRozcC, &w.LE_NaprRozcD, &w.LE_NaprRozcE}},
        {"Nz", {&w.LE_NaprZginB, &w.LE_NaprZginC, &w.LE_NaprZginD, &w.LE_NaprZginE}},
        {"Cr", {&w.LE_CisnRoznB, &w.LE_CisnRoznC, &w.LE_CisnRoznD, &w.LE_CisnRoznE}},
        {"No", {&w.LE_NaprObwB, &w.LE_NaprObwC, &w.LE_NaprObwD, &w.LE_NaprObwE}},
        {"r+z", {&w.LE_NaprLaczRZB, &w.LE_NaprLaczRZC, &w.LE_NaprLaczRZD, &w.LE_NaprLaczRZE}},
        {"rzo", {&w.LE_NaprLaczRZOB, &w.LE_NaprLaczRZOC, &w.LE_NaprLaczRZOD, &w.LE_NaprLaczRZOE}},
    };
    for (const auto& row : rows)
        for (int i = 0; i < 4; ++i)
            text(std::string(row.prefix) + "BCDE"[i], *row.fields[i]);
    text("DNR", w.LE_NaprRozcG);
    text("DNZ", w.LE_NaprZginG);
    text("DNO", w.LE_NaprObwG);

    // Operating stresses.
    text("napT", w.LE_NaprTermiczne);
    text("sumaOb", w.LE_sumObcRury);
    text("NoOb", w.LE_NaprObwodObc);
    text("knwyb", w.LE_DopNapObwod);
    text("nscOB", w.LE_NaprScinObc);
    setText(vars, "nscCW", w.LE_NaprScin.text.empty() ? "0,00" : w.LE_NaprScin.text);
    text("dopsc", w.LE_DopNaprScin);

    setReportConclusions(app, vars);
}

} // namespace kretos
