#pragma once
// Program-wide computed values, zero at start, each overwritten by the handler that computes
// it. Names are those of the report variables and the handlers. Units in comments.
#include <string>
#include <vector>

#include "app/results.h"

namespace kretos {

struct Globals {
    // --- trajectory geometry (m, degrees) ---
    double L = 0, alfa = 0, beta = 0;  // FA distance; exit and entry angle after clamping
    double Hwe = 0, Hwy = 0, Hmax = 0; // depth of C below exit level, of D below entry level
    double mpg = 0;                    // minimum bend radius
    double L1 = 0, L5 = 0;             // horizontal lengths of BA and FE
    double hL1 = 0, hCB = 0, hL5 = 0, hED = 0; // vertical drops of BA, CB, FE, ED
    double pgwe = 0, pgwy = 0;                 // radii of arcs CB and ED
    double L2 = 0, L3 = 0, L4 = 0;             // horizontal lengths of CB, DC (may be < 0), ED
    // Link offsets between the paired up-downs, in up-down positions (0.1 m for the depths,
    // 0.5 degree for the angles).
    int dPosH = 0, dPosK = 0;

    // --- drawing (pixels) ---
    int margX = 0, margY = 0, szerL3 = 0; // px: side and top margins, drawn width of DC
    int szerRys = 0;                      // drawing width W
    double skala = 0;                     // px per m
    int maxSuwaka = 730; // highest TrackBar1 position; one position per pixel column

    // --- linked up-downs: which of a pair was last about to change ---
    int zmianaHwe = 0, zmianaHwy = 0, zmianaKatWe = 0, zmianaKatWy = 0;

    // --- probe ---
    int NrPrzeszkody = -1;
    std::vector<int> PrzeszkNaSuwaku;
    int PozPrzegl = 0;
    int KierPrzegl = 0; // 0 forward, 1 backward

    // --- pull force (kN, kN/m, m, MPa) ---
    double D = 0, GrS = 0, SMYS = 0, E = 0; // outer diameter, wall, mm; yield, modulus, MPa
    double wspo = 0, wspb = 0;              // load factor, safety factor (dimensionless)
    double grp = 0;                         // coating thickness, mm
    double Dm = 0, GrSm = 0;                // D and GrS in m
    double Rmin = 0;                        // smaller arc radius, m
    double Nzmax = 0;                       // bending stress at Rmin, MPa
    double Ast = 0;                         // steel cross-section, m2
    double DSC = 0;                         // allowable pull force, kN
    double cstal = 0, crwo = 0, crpl = 0;   // kN/m: empty, full of water, full of drilling fluid
    double wypor = 0;                       // buoyancy, kN/m
    double cnetto = 0; // net weight in the bore, kN/m, negative when the pipe floats
    double lBA = 0, lCB = 0, lED = 0, lFE = 0; // lengths along the bore, m
    double tarcie = 0, opor = 0;               // friction and drilling-fluid drag, kN
    // Last pass of an arc iteration: sag h (m), second moment of area I (m4), characteristic
    // length j (m), assumed force T (kN), U = length / j, X (m), Y (m2), normal force N (kN),
    // mean force Tsr (kN) and its change against T, zmT (%).
    double h = 0, I = 0, j = 0, T = 0, U = 0, X = 0, Y = 0, N = 0, Tsr = 0, zmT = 0;
    double Tb = 0, Tc = 0, Te = 0, Tf = 0;         // pull-back force at B, C, E, F, kN
    double dTcb = 0, dTdc = 0, dTed = 0, dTfe = 0; // its increase along CB, DC, ED, FE, kN
    int passesCB = 0, passesED = 0;                // passes the last arc iterations took

    // --- allowable bending ---
    double Nzdop = 0; // MPa

    // --- installation stresses (MPa) ---
    double DNR = 0, DNZ = 0;                   // allowable tensile and bending stress
    double NrB = 0, NrC = 0, NrD = 0, NrE = 0; // tensile stress at B, C, D, E
    double NzB = 0, NzC = 0, NzD = 0, NzE = 0; // bending stress
    double NoB = 0, NoC = 0, NoD = 0, NoE = 0; // hoop stress
    double Fhc = 0;                            // critical hoop buckling stress
    // Combined criteria at B, C, D, E (dimensionless, limit 1): tensile + bending, and
    // tensile + bending + hoop.
    double rz[4] = {0, 0, 0, 0}, rzo[4] = {0, 0, 0, 0};

    // --- operating stresses ---
    int przykGRecznie = 0; // 1 once the user has left the cover field
    double H = 0;          // m, the cover the analysis used (typed or proposed)
    double NoOb = 0;       // MPa, hoop stress from the load on the pipe
    double nscOB = 0;      // MPa, shear stress from the load
    double nscCW = 0;      // MPa, shear stress from the internal pressure as shown: 0 without it
    double dopsc = 0;      // MPa, allowable shear stress

    // --- results as data (app/results.h) ---
    // What each status line says as a verdict and the check that failed last, how far the
    // computation got, and for the stresses every check that failed and the largest combined
    // criterion as a number. The status lines' texts are made from these; the sensitivity
    // analysis, the report's conclusions and the batch's output read these, never the texts.
    TrajectoryResult trajectory; // set by the geometry, the pull force and the recomputation
    StressResult stress;         // set by the stress page's "OBLICZ"; reset by opening a project

    // The project's file is the document's (AppState::document.file), its one owner.
};

} // namespace kretos
