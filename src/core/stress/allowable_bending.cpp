#include "stress/allowable_bending.h"

#include <array>
#include <cmath>

#include "app/app.h"
#include "math/checked.h"
#include "math/methodology_constants.h"

namespace kretos {

void B_Obl_DNZClick(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    using checked::div;
    using checked::gt;
    using checked::le;
    namespace m = methodology;

    // Each value is stored as soon as it is read.
    g.D = app.num(w.LE_Dz);
    g.GrS = app.num(w.LE_GrS);
    g.SMYS = app.num(w.LE_SMYS);
    g.E = app.num(w.LE_modulE);

    // Allowable bending stress of a steel tubular by its slenderness; the limits are 1.5 and
    // 3 million psi in MPa. The three tests are made each on its own.
    const double slenderness = div(g.D, g.GrS);
    const double limit1 = div(m::kSlendernessLimit1, g.SMYS);
    const double limit2 = div(m::kSlendernessLimit2, g.SMYS);
    if (le(slenderness, limit1)) g.Nzdop = m::kBendingRange1 * g.SMYS;
    if (gt(slenderness, limit1) && le(slenderness, limit2))
        g.Nzdop = g.SMYS * (m::kBendingRange2 -
                            div(g.SMYS * m::kBendingRange2Slope * g.D / 1000, g.GrS * g.E / 1000));
    if (gt(slenderness, limit2))
        g.Nzdop = g.SMYS * (m::kBendingRange3 -
                            div(g.SMYS * m::kBendingRange3Slope * g.D / 1000, g.GrS * g.E / 1000));
    app.write(w.LE_DopNapZgin, g.Nzdop, 2);

    const double Rprak = g.D * m::kPracticeDiameters / 1000; // m
    app.write(w.LE_Praktyki, Rprak, 1);
    const double Rnzd = div(g.D * g.E / 1000, g.Nzdop * 2); // E*D/(2R) = Nzdop, m
    app.write(w.LE_dopuszczNZ, Rnzd, 1);

    // DCA rule: a soil term and a diameter term, the larger wins.
    const auto& kSoil = m::kDcaSoilCoefficients;
    const int soil = w.CB_Grunt_DCA.itemIndex;
    const double kDCA = soil >= 0 && soil < 6 ? kSoil[soil] : kSoil[0];
    const double RdcaG = kDCA * checked::pow((g.D / 1000) * (g.GrS / 1000), 0.5);
    double RdcaD;
    if (checked::lt(g.D, m::kDcaSmallDiameter))
        RdcaD = div(g.D * m::kDcaSmallFactor, g.SMYS);
    else if (le(g.D, m::kDcaLargeDiameter))
        RdcaD = m::kDcaMiddleFactor * checked::pow(std::pow(g.D / 1000, 3), 0.5);
    else
        RdcaD = m::kDcaLargeFactor * checked::pow(std::pow(g.D / 1000, 3), 0.5);
    const double Rdca = checked::ge(RdcaG, RdcaD) ? RdcaG : RdcaD;
    app.write(w.LE_DCA, Rdca, 1);
}

void TabRurociagExit(App& app) {
    WindowState& w = app.w;
    if (w.RB_praktyki.checked && !w.LE_Praktyki.text.empty())
        w.LE_Traj_MinR.text = w.LE_Praktyki.text;
    if (w.RB_Nzd.checked && !w.LE_dopuszczNZ.text.empty())
        w.LE_Traj_MinR.text = w.LE_dopuszczNZ.text;
    if (w.RB_DCA.checked && !w.LE_DCA.text.empty()) w.LE_Traj_MinR.text = w.LE_DCA.text;
}

void CB_balastChange(App& app) {
    const bool ballast = app.w.CB_balast.itemIndex == 1;
    app.w.L_cieczbalastujaca.enabled = ballast;
    app.w.CB_cieczbalast.enabled = ballast;
}

} // namespace kretos
