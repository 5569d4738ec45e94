// The constants the report's methodology pages print are the ones the computations use: each
// is checked by computing with the core and comparing with the printed formula.
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "app/app.h"
#include "report/methodology_constants.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

namespace m = methodology;

// Horner's scheme from the highest power down: c[0] is the constant term and c[5] multiplies H^5.
// With c = {1, 2, 0, 0, 0, 0} and H = 3 the last two steps give 2, then 2 * 3 + 1 = 7.
double poly(const std::array<double, 6>& c, double H) {
    double sum = 0;
    for (int i = 5; i >= 0; --i)
        sum = sum * H + c[i];
    return sum;
}

TEST(MethodologyConstants, GeometryAndPullForceUseTheirDegreeFactorsAndPi) {
    App app;
    RysujTraj(app);
    const Globals& g = app.g;
    // Both angles go to radians through the geometry's own degree factor. The arc lengths further
    // down use kDegPullForce instead, and mixing the two would break the exact comparisons.
    const double a = g.alfa * m::kDegGeometry, b = g.beta * m::kDegGeometry;
    // The depth left for the arc after the straight is h = Hwe - tan(a) * L1. The radius follows
    // from the small-angle form h = R * a * a / 2. For Hwe 12, L1 20 and 13 degrees, h is about
    // 7.383 and R about 286.8 m.
    EXPECT_DOUBLE_EQ(g.pgwe, 2 * (g.Hwe - std::tan(a) * g.L1) / (a * a));
    EXPECT_DOUBLE_EQ(g.L2, std::sin(a) * g.pgwe);
    EXPECT_DOUBLE_EQ(g.pgwy, 2 * (g.Hwy - std::tan(b) * g.L5) / (b * b));
    EXPECT_DOUBLE_EQ(g.L4, std::sin(b) * g.pgwy);
    // The full pi/180 would move the radius by 3e-7 of itself: far more than DOUBLE_EQ allows.
    const double full = g.alfa * std::numbers::pi / 180;
    // Shows that the equalities above can tell the two factors apart: on a radius near 287 m the
    // shift is about 0.00009 m, well above the 0.00001 asked for here.
    EXPECT_GT(std::fabs(g.pgwe - 2 * (g.Hwe - std::tan(full) * g.L1) / (full * full)), 1e-5);

    EXPECT_DOUBLE_EQ(g.lCB, g.pgwe * m::kDegPullForce * g.alfa);
    EXPECT_DOUBLE_EQ(g.lED, g.pgwy * m::kDegPullForce * g.beta);
    EXPECT_DOUBLE_EQ(g.lFE, g.L5 / std::cos(g.beta * m::kDegPullForce));
    // D and GrS are in millimetres; the outer and inner radii come out in metres, so the steel
    // ring's area Ast is in square metres.
    const double ro = g.D / 2000, ri = (g.D / 2 - g.GrS) / 1000;
    EXPECT_DOUBLE_EQ(g.Ast, m::kPi * ro * ro - m::kPi * ri * ri);
    const double jop = app.num(app.w.LE_OporPluczki);
    EXPECT_DOUBLE_EQ(g.opor, jop * g.Dm * m::kPi * g.lFE); // drag on FE, the last segment
    EXPECT_LT(g.zmT, m::kArcTolerancePercent);
}

// The pull-back force worked through exactly as the methodology page prints it (straights,
// the curved-segment iteration on both arcs), compared with the program's result.
struct PrintedPullForce {
    // Pulling forces at the ends of BA, CB, ED and FE. The force at D is needed only to start the
    // second arc, so it is not kept.
    double Tb, Tc, Te, Tf;
};

// Walks the pipe from A to F, each segment starting from the force the one before it ended with,
// so an error early on shows in every later value. Inputs come both from app.g and from the text
// fields, so RysujTraj must have run on the same app.
PrintedPullForce pullForceAsPrinted(const App& app) {
    const Globals& g = app.g;
    const double k = m::kDegPullForce, pi = m::kPi;
    const double D = g.D, t = g.GrS, Dm = D / 1000, tm = t / 1000, E = g.E;
    const double mu = app.num(app.w.LE_WspTarcia), tau = app.num(app.w.LE_OporPluczki);
    const double gs = app.num(app.w.LE_CobjStali), gw = app.num(app.w.LE_CiezarObjWody);
    const double gp = app.num(app.w.LE_Ciezar_ObjPluczki), tp = app.num(app.w.LE_grubPowOchr);
    const double Ast = pi * std::pow(D / 2000, 2) - pi * std::pow((0.5 * D - t) / 1000, 2);
    const double Aw = pi * std::pow((0.5 * D - t) / 1000, 2);
    const double qs = gs * Ast, qw = gw * Aw + qs, qp = gp * Aw + qs;
    // Uplift per metre is the weight of the drilling fluid displaced by the pipe with its coating,
    // hence the radius grown by tp.
    const double W = gp * pi * std::pow((0.5 * D + tp) / 1000, 2);
    // Index 0 of CB_balast means an empty pipe, and the liquid's index then has no effect.
    // Otherwise the liquid's index 0 takes water and any other index takes drilling fluid.
    const double q = app.w.CB_balast.itemIndex == 0        ? qs
                     : app.w.CB_cieczbalast.itemIndex == 0 ? qw
                                                           : qp;
    // Negative when the pipe floats. Friction takes the absolute value of its term, while the part
    // of the weight along the slope keeps its sign.
    const double qn = q - W;
    const double ak = g.alfa * k, bk = g.beta * k;
    const double L1 = g.L1 == 0 ? m::kZeroL1 : g.L1;

    // Fixed-point iteration on one arc. T is the mean force along it, first guessed as the entry
    // force T0; each pass derives the side force N from T, then the exit force T1, and feeds the
    // mean of T0 and T1 into the next pass. The sign is -1 where the weight helps the pull and +1
    // where it hinders. T0 must be positive, since T is a divisor under the square root; otherwise
    // the result is NaN.
    auto arc = [&](double phi, double R, double T0, double sign) {
        const double s = R * k * phi, half = 0.5 * phi * k;
        double T = T0, T1 = T0;
        // The cap keeps a diverging case from hanging the test. A NaN also runs to the cap,
        // because its comparison with the tolerance is false.
        for (int pass = 0; pass < 10000; ++pass) {
            const double h = (1 - std::cos(half)) * R;
            const double I = std::pow(Dm - tm, 3) * pi * tm * 0.125;
            // The factor 1000 turns E from MPa into kN per square metre, so with T in kN the
            // length j is in metres.
            const double j = std::sqrt(1000 * E * I / T);
            const double U = s / j;
            const double X = 3 * s / 12 - 0.5 * j * std::tanh(0.5 * U);
            const double Y = 18 * std::pow(s / 12, 2) - j * j * (1 - 1 / std::cosh(0.5 * U));
            const double N = (h * T - std::cos(half) * qn * Y) / X;
            const double dT =
                2 * std::fabs(mu * N) + tau * Dm * pi * s + sign * std::sin(half) * s * qn;
            T1 = T0 + dT;
            const double Tsr = (T0 + T1) / 2;
            const double change = std::fabs((Tsr - T) / T) * 100;
            T = Tsr;
            // The result is the force at the arc's end, not the mean on which convergence is
            // judged.
            if (change < m::kArcTolerancePercent) return T1;
        }
        return std::nan(""); // not converging: fails every comparison
    };

    PrintedPullForce r;
    const double sBA = L1 / std::cos(ak);
    r.Tb = tau * Dm * pi * sBA + std::fabs(mu * std::cos(ak) * sBA * qn) - std::sin(ak) * sBA * qn;
    r.Tc = arc(g.alfa, g.pgwe, r.Tb, -1);
    // DC is level, so it has drag and friction but no weight term along the pipe.
    const double Td = r.Tc + tau * Dm * pi * g.L3 + std::fabs(mu * g.L3 * qn);
    r.Te = arc(g.beta, g.pgwy, Td, +1);
    const double sFE = g.L5 / std::cos(bk);
    r.Tf = r.Te + std::sin(bk) * sFE * qn + tau * Dm * pi * sFE +
           std::fabs(mu * std::cos(bk) * sFE * qn);
    return r;
}

TEST(MethodologyConstants, PullForceAsPrintedIsTheProgramsForce) {
    struct Case {
        int ballast, liquid;
        const char* L1;
    };
    // One case for each of the three pipe weights: empty, water, drilling fluid. The last also has
    // a zero L1, so the replacement length goes through the whole force calculation.
    for (const Case c : {Case{0, 0, "20"}, Case{1, 0, "20"}, Case{1, 1, "0"}}) {
        App app;
        app.w.CB_balast.itemIndex = c.ballast;
        app.w.CB_cieczbalast.itemIndex = c.liquid;
        app.w.LE_prostyL1.text = c.L1;
        RysujTraj(app);
        const PrintedPullForce printed = pullForceAsPrinted(app);
        // Ballast is the tens digit and liquid the units digit: a trace of 11 is the case {1, 1,
        // "0"}.
        SCOPED_TRACE(c.ballast * 10 + c.liquid);
        EXPECT_NEAR(printed.Tb, app.g.Tb, 1e-9);
        EXPECT_NEAR(printed.Tc, app.g.Tc, 1e-9);
        EXPECT_NEAR(printed.Te, app.g.Te, 1e-9);
        EXPECT_NEAR(printed.Tf, app.g.Tf, 1e-9);
        // Bending stress grows as the radius shrinks, so the tighter arc decides the allowable
        // force.
        const double Rmin = std::min(app.g.pgwe, app.g.pgwy);
        const double Tdop =
            (app.g.wspo * app.g.SMYS / app.g.wspb - app.g.D * app.g.E / (1000 * 2 * Rmin)) *
            app.g.Ast * 1000;
        EXPECT_NEAR(Tdop, app.g.DSC, 1e-9);
    }
}

TEST(MethodologyConstants, ZeroBaIsReplacedByTheStatedLength) {
    App app;
    app.w.LE_prostyL1.text = "0";
    RysujTraj(app);
    EXPECT_DOUBLE_EQ(app.g.L1, m::kZeroL1);
}

// Allowable bending stress in each slenderness range, just inside each limit, and the
// practice radius.
TEST(MethodologyConstants, AllowableBendingStress) {
    const double D = 300, SMYS = 290, E = 206000;
    for (double slenderness :
         {m::kSlendernessLimit1 / SMYS * 0.999, m::kSlendernessLimit1 / SMYS * 1.001,
          m::kSlendernessLimit2 / SMYS * 0.999, m::kSlendernessLimit2 / SMYS * 1.001}) {
        App app;
        app.fmt = test::pointSettings();
        const double t = D / slenderness;
        app.w.LE_Dz.text = "300";
        app.w.LE_GrS.text = app.fmtNum(t, 12);
        app.w.LE_SMYS.text = "290";
        app.w.LE_modulE.text = "206000";
        B_Obl_DNZClick(app);
        // The wall is read back from the field because the program sees only the text, rounded to
        // 12 decimals. Taking x from that value makes the test and the program choose the same
        // range.
        const double tRead = app.num(app.w.LE_GrS);
        const double x = D / tRead;
        double expected;
        if (x <= m::kSlendernessLimit1 / SMYS)
            expected = m::kBendingRange1 * SMYS;
        else if (x <= m::kSlendernessLimit2 / SMYS)
            expected = SMYS * (m::kBendingRange2 - m::kBendingRange2Slope * SMYS * D / (E * tRead));
        else
            expected = SMYS * (m::kBendingRange3 - m::kBendingRange3Slope * SMYS * D / (E * tRead));
        EXPECT_NEAR(app.g.Nzdop, expected, 1e-9) << "D/t " << x;
        EXPECT_EQ(app.w.LE_Praktyki.text, app.fmtNum(D * m::kPracticeDiameters / 1000, 1));
    }
}

TEST(MethodologyConstants, DcaSoilCoefficientsAndDiameterRule) {
    App base;
    // An assertion rather than an expectation, since the loop indexes both lists by the same i.
    ASSERT_EQ(base.w.CB_Grunt_DCA.items.size(), m::kDcaSoils.size());
    for (size_t i = 0; i < m::kDcaSoils.size(); ++i) {
        EXPECT_EQ(base.w.CB_Grunt_DCA.items[i], m::kDcaSoils[i]);
        // A thick wall makes the soil term win: sqrt(0.3 * 0.3) = 0.3 m.
        App app;
        app.w.LE_Dz.text = "300";
        app.w.LE_GrS.text = "300";
        app.w.CB_Grunt_DCA.itemIndex = static_cast<int>(i);
        B_Obl_DNZClick(app);
        EXPECT_EQ(app.w.LE_DCA.text, app.fmtNum(m::kDcaSoilCoefficients[i] * 0.3, 1));
    }
    // A thin wall makes the diameter term win, on both sides of its two limits.
    const double SMYS = 290;
    // Both limits belong to the middle formula, so the four diameters take the small, middle,
    // middle and large factors in turn.
    for (double D : {m::kDcaSmallDiameter - 1, m::kDcaSmallDiameter, m::kDcaLargeDiameter,
                     m::kDcaLargeDiameter + 1}) {
        App app;
        app.w.LE_Dz.text = app.fmtNum(D, 0);
        app.w.LE_GrS.text = "0,01";
        app.w.LE_SMYS.text = "290";
        B_Obl_DNZClick(app);
        const double d3 = std::sqrt(std::pow(D / 1000, 3));
        const double expected = D < m::kDcaSmallDiameter    ? D * m::kDcaSmallFactor / SMYS
                                : D <= m::kDcaLargeDiameter ? m::kDcaMiddleFactor * d3
                                                            : m::kDcaLargeFactor * d3;
        EXPECT_EQ(app.w.LE_DCA.text, app.fmtNum(expected, 1)) << "D " << D;
    }
}

// Turns the elastic buckling stress into the critical one. The limits are tested in rising order
// and each belongs to the range below it, so reordering the tests would pick wrong formulas. Above
// the last limit the result stays at SMYS.
double criticalHoop(double Fhe, double SMYS) {
    if (Fhe <= m::kBucklingRange1 * SMYS) return Fhe;
    if (Fhe <= m::kBucklingRange2 * SMYS)
        return m::kBucklingRange2Base * SMYS + m::kBucklingRange2Slope * Fhe;
    if (Fhe <= m::kBucklingRange3 * SMYS)
        return m::kBucklingRange3Factor * SMYS / (SMYS / Fhe + m::kBucklingRange3Term);
    return SMYS;
}

// Installation and operating stresses with walls that put the hoop buckling into each of its
// four ranges, and with groundwater, a temperature change and each traffic load.
TEST(MethodologyConstants, InstallationAndOperatingStresses) {
    for (const char* wall : {"3", "5,6", "12", "25"}) {
        App app;
        app.w.LE_GrS.text = wall;
        // The trajectory comes first: the stresses checked below use its force Tc and its radii
        // pgwe and pgwy.
        RysujTraj(app);
        app.w.LE_DopNapZgin.text = "200";
        app.w.LE_WysokGrunt.text = "3";
        app.w.LE_wodaGrunt.text = "2";
        app.w.LE_TempEkspl.text = "-5";
        app.w.LE_podcisn.text = "0,1";
        app.w.CB_pojazdyObc.itemIndex = 3;
        B_OblNaprClick(app);
        const Globals& g = app.g;
        SCOPED_TRACE(wall);
        EXPECT_DOUBLE_EQ(g.DNR, m::kTensileLimit * g.SMYS);
        EXPECT_DOUBLE_EQ(g.NrD, (g.Tc + g.dTdc) / (1000 * g.Ast));
        EXPECT_DOUBLE_EQ(g.NzB, g.D * g.E / (1000 * 2 * g.pgwe));
        EXPECT_DOUBLE_EQ(g.NzE, g.D * g.E / (1000 * 2 * g.pgwy));
        // The test leaves the fluid's weight 14 and the pressure 70 at their starting values, so a
        // change of those defaults must be followed here.
        const double dpB = (g.Hmax - g.hCB) * 14 + 70; // no ballast: h gamma_p + p_hk
        EXPECT_NEAR(g.NoB, g.D * dpB / (2 * g.GrS * 1000), 1e-12);
        EXPECT_EQ(app.w.LE_NaprLaczRZB.text,
                  app.fmtNum(g.NrB / (m::kTensileLimit * g.SMYS) + g.NzB / 200, 4));
        const double Fhe = std::pow(g.GrS / g.D, 2) * g.E * m::kElasticBuckling;
        EXPECT_DOUBLE_EQ(g.Fhc, criticalHoop(Fhe, g.SMYS));
        EXPECT_EQ(app.w.LE_NaprObwG.text, app.fmtNum(g.Fhc / m::kHoopSafety, 2));
        // Half the hoop stress is taken off the axial sum. The check then adds a * a, b * b and
        // the cross term 2 * 0.3 * |a| * b.
        const double a = (g.NzB + g.NrB - g.NoB * 0.5) * (m::kCombinedAxialFactor / g.SMYS);
        const double b = g.NoB * m::kHoopSafety / g.Fhc;
        EXPECT_EQ(app.w.LE_NaprLaczRZOB.text,
                  app.fmtNum(a * a + b * b + 0.3 * 2 * std::fabs(a) * b, 4));
        EXPECT_EQ(app.w.LE_NaprLaczRZOG.text, app.fmtNum(m::kCombinedLimit, 4));

        EXPECT_EQ(app.w.LE_NaprTermiczne.text,
                  app.fmtNum((20 - -5) * g.E * m::kThermalExpansion, 2));
        // Of the 3 m of cover, 1 m is above groundwater at 19 and 2 m below it at the groundwater
        // unit weight. The water itself is added in the load as 9.81 * 2.
        const double earth = 19 * (3 - 2) + 2 * m::kGroundwaterUnitWeight;
        const double load = 0.1 * m::kBarToKpa + earth + poly(m::kRailwayPolynomial, 3) + 9.81 * 2;
        EXPECT_EQ(app.w.LE_sumObcRury.text, app.fmtNum(load, 1));
        EXPECT_EQ(app.w.LE_DopNaprScin.text, app.fmtNum(m::kShearLimit * g.SMYS, 2));
    }
}

TEST(MethodologyConstants, TrafficLoads) {
    for (double H : {0.3, 1.0, 2.5, 3.99, 4.0, 4.01, 6.0, 8.0, 8.01}) {
        SCOPED_TRACE(H);
        // A depth exactly on the range still carries load, and one beyond it carries none. The
        // car's formula has a square-root term besides its polynomial.
        const double car =
            H <= m::kCarRange ? poly(m::kCarPolynomial, H) + m::kCarSqrt * std::sqrt(H) : 0;
        const double tram = H <= m::kRailRange ? poly(m::kTramPolynomial, H) : 0;
        const double rail = H <= m::kRailRange ? poly(m::kRailwayPolynomial, H) : 0;
        EXPECT_NEAR(vehicleLoad(1, H), car, 1e-8);
        EXPECT_NEAR(vehicleLoad(2, H), tram, 1e-12);
        EXPECT_NEAR(vehicleLoad(3, H), rail, 1e-12);
        EXPECT_EQ(vehicleLoad(0, H), 0);
    }
}

} // namespace
} // namespace kretos
