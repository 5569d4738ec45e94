/*
 * Computes the pipe's stresses during pull-in at the points B, C, D and E, then those in service,
 * writes each to its field and compares it with its limit. A run starts from a passing verdict,
 * which failed checks, an exception or an impossible input replace. The results live in Globals,
 * and the operating part reads the bending stresses and the critical hoop stress left there by the
 * installation part, so the installation part has to run first. Diameters and walls are in mm,
 * pressures in kPa and stresses in MPa.
 */
#include "stress/stress_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "math/checked.h"
#include "math/methodology_constants.h"
#include "stress/impossible_inputs.h"

namespace kretos {
namespace {

namespace m = methodology;

// Thin-wall hoop stress p*D/2t, MPa, from a pressure in kPa.
double hoopStress(double D, double GrS, double pressure) {
    // With D = 500, a wall of 10 and 1000 kPa: 500 / 0.02 = 25000 kPa, so 25 MPa.
    return checked::div(D * pressure / 1000, GrS * 2 / 1000) / 1000;
}

// Declared ahead because computeInstallationStresses ends by calling it. Poisson's ratio is passed
// in, so both callers read the field themselves.
void operatingStresses(App& app, double poi);

} // namespace

// Vehicle load on the pipe, kPa, by the cover H in m; zero outside each formula's range.
double vehicleLoad(int vehicles, double H) {
    using checked::le;
    switch (vehicles) {
    case 1: { // cars
        if (!le(H, m::kCarRange)) return 0;
        const auto& c = m::kCarPolynomial;
        return c[0] + c[1] * H + c[2] * std::pow(H, 2) + c[3] * std::pow(H, 3) +
               c[4] * std::pow(H, 4) + c[5] * std::pow(H, 5) + m::kCarSqrt * checked::sqrt(H);
    }
    case 2: { // trams
        if (!le(H, m::kRailRange)) return 0;
        const auto& c = m::kTramPolynomial;
        return c[5] * std::pow(H, 5) + c[4] * std::pow(H, 4) + c[3] * std::pow(H, 3) +
               c[2] * std::pow(H, 2) + c[1] * H + c[0];
    }
    case 3: { // railway
        if (!le(H, m::kRailRange)) return 0;
        const auto& c = m::kRailwayPolynomial;
        return c[5] * std::pow(H, 5) + c[4] * std::pow(H, 4) + c[3] * std::pow(H, 3) +
               c[2] * std::pow(H, 2) + c[1] * H + c[0];
    }
    default: // none
        // Also taken for an index outside the list, such as a negative one for no selection.
        return 0;
    }
}

void B_OblNaprClick(App& app) {
    // The bending limit comes from this field, so without it the run ends before any earlier
    // result or verdict is touched.
    if (app.w.LE_DopNapZgin.text.empty()) {
        app.dialogs->message("Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\"");
        return;
    }
    try {
        computeInstallationStresses(app);
    } catch (const KretosError&) {
        app.g.stress.progress = Progress::Stopped;
        // A verdict already set by a failed check is kept; only the passing one from the start of
        // the run is replaced, so that an aborted run does not read as passed. The exception then
        // goes on to the caller.
        if (app.g.stress.verdict == StressVerdict::Passed)
            setStressVerdict(app, StressVerdict::Stopped);
        throw;
    }
}

void computeInstallationStresses(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    using checked::div;
    using checked::gt;

    // The limit is copied as text and read back into DNZ below, so the checks use the figure shown
    // in the field, not the unrounded Nzdop.
    w.LE_NaprZginG.text = w.LE_DopNapZgin.text;
    g.stress.progress = Progress::Running;
    g.stress.failedChecks = 0;
    g.stress.maxCombined = 0;
    // Has to precede the first check, since later steps test whether the verdict is still Passed.
    setStressVerdict(app, StressVerdict::Passed);
    g.DNZ = app.num(w.LE_NaprZginG);

    // Ties a point's letter to its results in Globals and its fields in the window, so that one
    // loop body serves all four points.
    struct Point {
        char name;
        double* Nr;
        double* Nz;
        double* No;
        Control* tension;
        Control* bending;
        Control* pressure;
        Control* hoop;
        Control* rz;
        Control* rzo;
    };
    // The order B, C, D, E is relied on below: the first two take the radius pgwe and the last two
    // pgwy, and force, head, g.rz and g.rzo use the same indices.
    const std::array<Point, 4> points = {{
        {'B', &g.NrB, &g.NzB, &g.NoB, &w.LE_NaprRozcB, &w.LE_NaprZginB, &w.LE_CisnRoznB,
         &w.LE_NaprObwB, &w.LE_NaprLaczRZB, &w.LE_NaprLaczRZOB},
        {'C', &g.NrC, &g.NzC, &g.NoC, &w.LE_NaprRozcC, &w.LE_NaprZginC, &w.LE_CisnRoznC,
         &w.LE_NaprObwC, &w.LE_NaprLaczRZC, &w.LE_NaprLaczRZOC},
        {'D', &g.NrD, &g.NzD, &g.NoD, &w.LE_NaprRozcD, &w.LE_NaprZginD, &w.LE_CisnRoznD,
         &w.LE_NaprObwD, &w.LE_NaprLaczRZD, &w.LE_NaprLaczRZOD},
        {'E', &g.NrE, &g.NzE, &g.NoE, &w.LE_NaprRozcE, &w.LE_NaprZginE, &w.LE_CisnRoznE,
         &w.LE_NaprObwE, &w.LE_NaprLaczRZE, &w.LE_NaprLaczRZOE},
    }};

    // Tensile stress from the pull force at each point.
    g.DNR = g.SMYS * m::kTensileLimit;
    app.write(w.LE_NaprRozcG, g.DNR, 2);
    // The force at D is the one at C plus the increment dTdc; the others are taken as stored.
    const std::array<double, 4> force = {g.Tb, g.Tc, g.dTdc + g.Tc, g.Te};
    for (size_t i = 0; i < 4; ++i) {
        const Point& p = points[i];
        *p.Nr = div(force[i], g.Ast) / 1000;
        app.write(*p.tension, *p.Nr, 2);
        if (gt(*p.Nr, g.DNR)) failStressCheck(app, StressVerdict::Tensile, p.name);
    }

    // Bending stress: both ends of an arc take that arc's stress.
    for (size_t i = 0; i < 4; ++i) {
        // E*D/(2R) with D in mm and R in m: D = 500, E = 210000 and R = 500 give 105000 / 1000 =
        // 105 MPa.
        const Point& p = points[i];
        *p.Nz = div(g.D * g.E / 1000, (i < 2 ? g.pgwe : g.pgwy) * 2);
        app.write(*p.bending, *p.Nz, 2);
        if (gt(*p.Nz, g.DNZ)) failStressCheck(app, StressVerdict::Bending, p.name);
    }

    // External differential pressure over each point, from the higher ground level, and the
    // hoop stress it causes; processed in the order D, C, E, B.
    const double cop = app.num(w.LE_Ciezar_ObjPluczki);
    const double cow = app.num(w.LE_CiezarObjWody);
    const double chk = app.num(w.LE_CisnHK);
    const std::array<double, 4> head = {g.Hmax - g.hCB, g.Hmax, g.Hmax, g.Hmax - g.hED};
    // No pass uses another's result, so the order affects only the sequence in which the fields
    // are written.
    for (size_t idx : {2u, 1u, 3u, 0u}) { // D, C, E, B
        const Point& p = points[idx];
        const double hgt = head[idx];
        double Cr;
        // With a head of 10 m, fluid at 12 kN/m3, water at 10 and chk = 50, the pressure is 170
        // kPa for an empty pipe, 50 when full of drilling fluid and 70 when full of water.
        if (w.CB_balast.itemIndex == 0)
            Cr = hgt * cop + chk; // empty pipe
        else if (w.CB_cieczbalast.itemIndex == 1)
            Cr = chk; // full of drilling fluid: only the hydrokinetic pressure is left
        else
            Cr = (cop - cow) * hgt + chk; // full of water
        app.write(*p.pressure, Cr, 2);
        *p.No = hoopStress(g.D, g.GrS, Cr);
        app.write(*p.hoop, *p.No, 2);
    }

    // Critical hoop buckling stress.
    const double ratio = div(g.GrS, g.D);
    const double Fhe = ratio * ratio * g.E * m::kElasticBuckling;
    // The limits are tried from the lowest up, so each branch may assume that Fhe lies above the
    // previous one. Past the last limit the yield strength itself is the critical stress.
    if (checked::le(Fhe, m::kBucklingRange1 * g.SMYS))
        g.Fhc = Fhe;
    else if (checked::le(Fhe, m::kBucklingRange2 * g.SMYS))
        g.Fhc = m::kBucklingRange2Base * g.SMYS + m::kBucklingRange2Slope * Fhe;
    else if (checked::le(Fhe, m::kBucklingRange3 * g.SMYS))
        g.Fhc = div(m::kBucklingRange3Factor * g.SMYS, div(g.SMYS, Fhe) + m::kBucklingRange3Term);
    else
        g.Fhc = g.SMYS;
    // Fhc is stored without the safety factor; each later use applies kHoopSafety itself, so
    // dividing it here as well would count the factor twice.
    app.write(w.LE_NaprObwG, g.Fhc / m::kHoopSafety, 2);
    for (const Point& p : points)
        if (gt(*p.No, g.Fhc / m::kHoopSafety)) failStressCheck(app, StressVerdict::Hoop, p.name);

    w.LE_NaprLaczRZG.text = "1,0000";
    w.LE_NaprLaczRZOG.text = "1,0000";

    // Tensile + bending.
    for (size_t i = 0; i < 4; ++i) {
        const Point& p = points[i];
        // Each term is the used share of its limit: half of the tensile limit and 0.4 of the
        // bending limit add up to 0.9.
        const double rz = div(*p.Nr, g.SMYS * m::kTensileLimit) + div(*p.Nz, g.DNZ);
        g.rz[i] = rz;
        app.write(*p.rz, rz, 4);
        // Keeps the largest ratio over both combined checks, which is why it is reset only at the
        // start of the run.
        g.stress.maxCombined = std::max(g.stress.maxCombined, rz);
        if (gt(rz, m::kCombinedLimit)) failStressCheck(app, StressVerdict::Combined, p.name);
    }

    // Tensile + bending + hoop.
    const double poi = app.num(w.LE_WspPoissona);
    for (size_t i = 0; i < 4; ++i) {
        const Point& p = points[i];
        // Half of the hoop stress is taken off the axial sum: 100 + 50 - 20 * 0.5 = 140 MPa before
        // scaling.
        const double a = (*p.Nz + *p.Nr - *p.No * 0.5) * div(m::kCombinedAxialFactor, g.SMYS);
        const double b = div(*p.No * m::kHoopSafety, g.Fhc);
        // The absolute value makes the cross term add even when a is negative: a = -0.5, b = 0.4
        // and poi = 0.3 give 0.25 + 0.16 + 0.12 = 0.53.
        const double rzo = a * a + b * b + poi * 2 * std::fabs(a) * b;
        g.rzo[i] = rzo;
        app.write(*p.rzo, rzo, 4);
        g.stress.maxCombined = std::max(g.stress.maxCombined, rzo);
        if (gt(rzo, m::kCombinedLimit)) failStressCheck(app, StressVerdict::Combined, p.name);
    }

    // Runs before the verdict is settled, so a failed operating check takes precedence over the
    // impossible-input message.
    operatingStresses(app, poi);
    // Inputs no pipe or crossing can have get no verdict: their message replaces the passing
    // one.
    if (g.stress.verdict == StressVerdict::Passed)
        if (auto impossible = impossibleStressInput(app, poi))
            setStressVerdict(app, StressVerdict::ImpossibleInput, 0, *impossible);
    // Reached only when nothing threw; otherwise B_OblNaprClick marks the run as stopped.
    g.stress.progress = Progress::Done;
}

namespace {

// Needs NzC, NzE and Fhc from the installation part, besides the pipe data in Globals. It resets
// neither the verdict nor the count of failed checks.
void operatingStresses(App& app, double poi) {
    WindowState& w = app.w;
    Globals& g = app.g;
    using checked::gt;

    // C and E are enough to represent both arcs, since B shares its stress with C and D with E.
    const double Nzek = gt(g.NzC, g.NzE) ? g.NzC : g.NzE; // the tighter arc

    // Thermal stress, signed: positive when the pipe is colder in service.
    const double tempM = app.num(w.LE_TempMont);
    const double tempE = app.num(w.LE_TempEkspl);
    const double napT = (tempM - tempE) * g.E * m::kThermalExpansion;
    // Only the displayed value loses its sign; the longitudinal stresses below use the signed one.
    app.write(w.LE_NaprTermiczne, std::fabs(napT), 2);

    const double pW = app.num(w.LE_CisnWewnR) * m::kBarToKpa;
    const double slupW = app.num(w.LE_wodaGrunt);
    const double slupC = app.num(w.LE_SlupWody);
    const double obcWd = app.num(w.LE_CiezarObjWody) * (slupC + slupW);

    // Earth load; the groundwater column is weighted with a fixed 11 kN/m3.
    const double H = app.num(w.LE_WysokGrunt);
    g.H = H;
    const double cobjG = app.num(w.LE_gestGrunt);
    // Soil above the groundwater counts with its own unit weight: H = 5, slupW = 2 and cobjG = 18
    // give 18 * 3 + 2 * 11 = 76 kPa.
    const double obcGr = cobjG * (H - slupW) + slupW * m::kGroundwaterUnitWeight;
    const double obcPoj = vehicleLoad(w.CB_pojazdyObc.itemIndex, H);

    const double sumaOb = app.num(w.LE_podcisn) * m::kBarToKpa + (obcGr + obcPoj + obcWd);
    app.write(w.LE_sumObcRury, sumaOb, 1);

    const double NoOb = hoopStress(g.D, g.GrS, sumaOb);
    g.NoOb = NoOb;
    app.write(w.LE_NaprObwodObc, NoOb, 2);
    // No point letter is given, because this load is a single value for the whole pipe.
    if (gt(NoOb, g.Fhc / m::kHoopSafety)) failStressCheck(app, StressVerdict::HoopLoad);

    const double NlOb = napT - Nzek - poi * NoOb;
    // The shear stress is half the difference between hoop and longitudinal stress: napT = 20,
    // Nzek = 100, poi = 0.3 and NoOb = 10 give NlOb = -83 and a shear of 46.5 MPa.
    const double nscOB = std::fabs((NoOb - NlOb) * 0.5);
    g.nscOB = nscOB;
    app.write(w.LE_NaprScinObc, nscOB, 2);
    const double dopsc = g.SMYS * m::kShearLimit;
    g.dopsc = dopsc;
    if (gt(nscOB, dopsc)) failStressCheck(app, StressVerdict::ShearLoad);

    const double NoCW = hoopStress(g.D, g.GrS, pW);
    // Internal pressure enters with the opposite sign to the outer load: with the same figures and
    // NoCW = 50, NlCW is -65 and the shear 57.5 MPa.
    const double NlCW = napT - Nzek + poi * NoCW;
    const double nscCW = std::fabs((NoCW - NlCW) * 0.5);
    g.nscCW = gt(pW, 0) ? nscCW : 0.0;
    if (gt(pW, 0))
        app.write(w.LE_NaprScin, nscCW, 2);
    else
        w.LE_NaprScin.text = "0,00";
    app.write(w.LE_DopNaprScin, dopsc, 2);
    // Checked with the computed value also when no internal pressure is shown.
    if (gt(nscCW, dopsc)) failStressCheck(app, StressVerdict::ShearPressure);

    app.write(w.LE_DopNapObwod, g.Fhc / m::kHoopSafety, 2);
}

} // namespace

// Leaves progress and verdict as they stand apart from checks that fail, and lets exceptions reach
// the caller.
void computeOperatingStresses(App& app) {
    operatingStresses(app, app.num(app.w.LE_WspPoissona));
}

// Until a cover is set by hand, each showing of the page rewrites the proposal: Hmax = 6 m and D =
// 400 mm give 6 - 0.2 = 5.8 m.
void TS_AnalizaNaprezenShow(App& app) {
    // The deepest point's depth less the pipe radius, until the user sets a cover.
    if (app.g.przykGRecznie == 0) app.write(app.w.LE_WysokGrunt, app.g.Hmax - app.g.D / 2000, 1);
}

} // namespace kretos
