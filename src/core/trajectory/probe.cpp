/*
 * Shows the distance, bore depth and obstacle depth at the slider's position, measured from the F
 * or the A side. PokazTraj fills the segment's fields, moves the marker and collects the obstacles
 * under the probe in PrzeszkNaSuwaku, which one button steps through and another prunes.
 * resyncProbe works the other way, from the shown distance back to a slider position. Both need
 * skala, maxSuwaka and the segment lengths in Globals to be current.
 */
#include "trajectory/probe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "math/methodology_constants.h"
#include "trajectory/drawing_geometry.h"

namespace kretos {
namespace {

using namespace drawing;

constexpr double kDeg = methodology::kDegGeometry;

// These captions also serve as state: resyncProbe compares the shown one with kDistFromF and
// kDistFromA to learn which end the distance belongs to.
constexpr const char* kDistFromF = "Odcinek L5+L4 - odległość od punktu F [m]:";
constexpr const char* kDistDCFromF = "Odcinek L3 - odległość od punktu F [m]:";
constexpr const char* kDistDCFromA = "Odcinek L3 - odległość od punktu A [m]:";
constexpr const char* kDistFromA = "Odcinek L1+L2 - odległość od punktu A [m]:";
constexpr const char* kBoreFromEntry = "Zagłębienie osi przewiertu od poziomu wejścia [m]:";
constexpr const char* kBoreFromExit = "Zagłębienie osi przewiertu od poziomu wyjścia [m]:";
constexpr const char* kObstFromEntry = "Zagłębienie przeszkody od poziomu wejścia [m]:";
constexpr const char* kObstFromExit = "Zagłębienie przeszkody od poziomu wyjścia [m]:";

enum class Segment { FE, ED, DCEntryHalf, DCExitHalf, CB, BA };

// The tests rely on running in ascending order. A position exactly on D still counts as ED, and
// one exactly on C already counts as CB, so the DC cases hold only positions strictly inside the
// gap.
Segment segmentAt(const SliderBounds& b, int p) {
    if (p <= b.pE) return Segment::FE;
    if (p <= b.pD) return Segment::ED;
    if (p <= b.pM) return Segment::DCEntryHalf;
    if (p < b.pC) return Segment::DCExitHalf;
    if (p <= b.pB) return Segment::CB;
    return Segment::BA;
}

// Bore-axis depths of the four sloping segments at slider position p.
double depthFE(const Globals& g, int p) {
    return std::tan(g.beta * kDeg) * perScale(g, p);
}
double depthED(const Globals& g, int p) {
    // The horizontal distance left to D gives the angle, and the angle gives the rise above the
    // bottom. With radius 100 and 20 m to go, sin t is 0.2 and the rise about 2.02 m, so Hwy = 5
    // gives a depth of about 2.98 m.
    const double t = clampedAsin(g.L5 + g.L4 - perScale(g, p), g.pgwy);
    return g.Hwy - (g.pgwy - g.pgwy * std::cos(t));
}
double depthCB(const Globals& g, int p) {
    const double t = clampedAsin(g.L1 + g.L2 - perScale(g, g.maxSuwaka - p), g.pgwe);
    return g.Hwe - (g.pgwe - g.pgwe * std::cos(t));
}
double depthBA(const Globals& g, int p) {
    return std::tan(g.alfa * kDeg) * perScale(g, g.maxSuwaka - p);
}

// A bore depth above the ground is shown as the fixed text "0,0".
std::string boreDepth(const App& app, double h) {
    return h < 0.0 ? std::string("0,0") : app.fmtNum(h, 1);
}

std::string obstacleDepth(const App& app, const Obstacle& o) {
    // Stored depths refer to the entry level, so the exit half adds the difference between the
    // levels: with Hwe = 4 and Hwy = 3, a stored 2 m is shown as 3 m.
    const double shown = onExitHalf(app.g, o) ? app.g.Hwe - app.g.Hwy + o.zagl : o.zagl;
    return app.fmtNum(shown, 1);
}

bool inProbeWindow(int x, int p) {
    // A tolerance of two pixels each way: at p = 300 the crosses on columns 340 to 344 count as
    // hit.
    return kMargX + p - 2 <= x && x <= kMargX + p + 2;
}

void showSegment(App& app, int p) {
    WindowState& w = app.w;
    const Globals& g = app.g;
    const Segment seg = segmentAt(sliderBounds(g), p);
    const bool entryHalf = seg == Segment::FE || seg == Segment::ED || seg == Segment::DCEntryHalf;
    w.L_ZaglPrzew.text = entryHalf ? kBoreFromEntry : kBoreFromExit;
    w.L_ZaglPrzesz.text = entryHalf ? kObstFromEntry : kObstFromExit;
    const double fromF = perScale(g, p);
    const double fromA = perScale(g, g.maxSuwaka - p);
    switch (seg) {
    case Segment::FE:
        w.L_OdlgOpis.text = kDistFromF;
        w.E_odlgPokaz.text = app.fmtNum(fromF, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, p > 0 ? depthFE(g, p) : 0.0);
        break;
    case Segment::ED:
        w.L_OdlgOpis.text = kDistFromF;
        w.E_odlgPokaz.text = app.fmtNum(fromF, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, p > 0 ? depthED(g, p) : 0.0);
        break;
    case Segment::DCEntryHalf:
        w.L_OdlgOpis.text = kDistDCFromF;
        // The gap has a fixed width, so a position inside it stands for no single distance and the
        // whole range of DC is shown.
        w.E_odlgPokaz.text = app.fmtNum(g.L5 + g.L4, 1) + " - " + app.fmtNum(g.L5 + g.L4 + g.L3, 1);
        w.E_ZaglOsiPrzew.text = app.fmtNum(g.Hwy, 1);
        break;
    case Segment::DCExitHalf:
        w.L_OdlgOpis.text = kDistDCFromA;
        w.E_odlgPokaz.text = app.fmtNum(g.L1 + g.L2, 1) + " - " + app.fmtNum(g.L2 + g.L1 + g.L3, 1);
        w.E_ZaglOsiPrzew.text = app.fmtNum(g.Hwe, 1);
        break;
    case Segment::CB:
        w.L_OdlgOpis.text = kDistFromA;
        w.E_odlgPokaz.text = app.fmtNum(fromA, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, p < g.maxSuwaka ? depthCB(g, p) : 0.0);
        break;
    case Segment::BA:
        w.L_OdlgOpis.text = kDistFromA;
        w.E_odlgPokaz.text = app.fmtNum(fromA, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, p < g.maxSuwaka ? depthBA(g, p) : 0.0);
        break;
    }
}

// The obstacle search at the probe's station and the list of obstacles sharing its distance.
void findObstacles(App& app, int p) {
    Globals& g = app.g;
    const auto& entries = app.Przeszkody.entries();
    g.NrPrzeszkody = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Obstacle& o = entries[i];
        if (o.usunieta != 0.0 || !inProbeWindow(obstacleX(g, o), p)) continue;
        app.w.E_ZaglPrzeszkody.text = obstacleDepth(app, o); // the last one in the list wins
        g.NrPrzeszkody = i;
    }
    if (g.NrPrzeszkody == -1) app.w.E_ZaglPrzeszkody.text = app.fmtNum(0.0, 1);

    g.PrzeszkNaSuwaku.clear();
    if (g.NrPrzeszkody < 0) return;
    // Listing goes by exactly equal distance, not by pixel. At 10 pixels per metre, obstacles at
    // 12.0 and 12.1 m may both be in the window, yet only those sharing the last hit's distance
    // are listed.
    const double at = entries[g.NrPrzeszkody].odleg;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        if (entries[i].usunieta == 0.0 && entries[i].odleg == at) g.PrzeszkNaSuwaku.push_back(i);
    // The last listed entry is the one the search has just shown, so stepping starts from it.
    g.PozPrzegl = static_cast<int>(g.PrzeszkNaSuwaku.size()) - 1;

    // An obstacle chosen with ">" is shown again when the probe returns to its station.
    if (g.PrzeszkNaSuwaku.size() >= 2)
        for (int i : g.PrzeszkNaSuwaku)
            if (entries[i].wybrana == 1.0)
                app.w.E_ZaglPrzeszkody.text = obstacleDepth(app, entries[i]);
}

// Keeps in the ">" list only live entries that still exist: deleting marks entries, and opening
// a project may leave the list shorter than the indexes the last probe run collected.
void dropStaleIndexes(App& app) {
    const auto& entries = app.Przeszkody.entries();
    std::erase_if(app.g.PrzeszkNaSuwaku, [&](int i) {
        return i < 0 || i >= static_cast<int>(entries.size()) || entries[i].usunieta != 0.0;
    });
}

} // namespace

void PokazTraj(App& app) {
    const int p = app.w.TrackBar1.position;
    showSegment(app, p);
    app.w.Image_Kreska.geometry.left = p + 40; // over canvas column 42 + p
    placeMarker(app, p);
    findObstacles(app, p);
}

void setTrackBarPosition(App& app, int position) {
    const int old = app.w.TrackBar1.position;
    app.w.TrackBar1.setPosition(position);
    // Without a change of position PokazTraj does not run, and the collected obstacle list stays
    // as it was.
    if (app.w.TrackBar1.position != old) PokazTraj(app);
}

// The distance survives a change of scale while the pixel position does not: 12.5 m from F moves
// from position 125 to 100 when the scale drops from 10 to 8. The new geometry must already be in
// Globals.
void resyncProbe(App& app) {
    WindowState& w = app.w;
    const Globals& g = app.g;
    const SliderBounds b = sliderBounds(g);
    const std::string& caption = w.L_OdlgOpis.text;
    const bool fromF = caption == kDistFromF;
    const bool fromA = caption == kDistFromA;

    double d = 0.0;
    if (fromF || fromA) {
        d = w.E_odlgPokaz.text.empty() ? 0.0 : app.num(w.E_odlgPokaz);
        int position;
        if (fromF) {
            position = px(g.skala * d);
            // Stops at D when L5 + L4 has become shorter than the distance, so the probe does not
            // slip into DC or past it.
            if (position > b.pD) position = b.pD;
        } else {
            position = px(g.maxSuwaka - g.skala * d);
            if (position < b.pC) position = b.pC;
        }
        // The caption and the distance have to be read before this call, because PokazTraj may
        // overwrite both.
        setTrackBarPosition(app, position);
    }

    const int p = w.TrackBar1.position;
    // A probe left inside DC reads no distance back; should its position now fall outside DC,
    // it shows the distance the probe itself gives there.
    if (!fromF && !fromA) d = p <= b.pD ? perScale(g, p) : perScale(g, g.maxSuwaka - p);

    // The fields are written again from d, because PokazTraj derives its distance from a whole
    // pixel. At scale 7, 12.5 m gives position 88, which reads back as 12.6; without this the
    // distance would drift with repeated recomputations. Exactly on a segment's end the computed
    // length is shown instead.
    if (p <= b.pE) {
        w.E_odlgPokaz.text = app.fmtNum(p == b.pE ? g.L5 : d, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, p > 0 ? depthFE(g, p) : 0.0);
    } else if (p <= b.pD) {
        w.E_odlgPokaz.text = app.fmtNum(p == b.pD ? g.L5 + g.L4 : d, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, depthED(g, p));
    } else if (b.pC <= p && p < b.pB) {
        w.E_odlgPokaz.text = app.fmtNum(p == b.pC ? g.L1 + g.L2 : d, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, depthCB(g, p));
    } else if (p >= b.pB) {
        w.E_odlgPokaz.text = app.fmtNum(p == b.pB ? g.L1 : d, 1);
        w.E_ZaglOsiPrzew.text = boreDepth(app, depthBA(g, p));
    }
}

void B_WprowadzPrzeszkClick(App& app) {
    const double zagl = app.num(app.w.LE_ZaglPrzesz);
    const double odleg = app.num(app.w.LE_WprowOdlegPrzesz);
    app.Przeszkody.add(zagl, odleg);
    // Only the new cross is painted, with the scale of the last recomputation.
    const Obstacle& added = app.Przeszkody.entries().back();
    app.image1.penColor(kObstacle);
    app.image1.penWidth(1);
    paintCross(app.image1, obstacleX(app.g, added), obstacleY(app.g, added));
}

void B_UsunPrzeszkClick(App& app) {
    Globals& g = app.g;
    const int p = app.w.TrackBar1.position;
    const auto& entries = app.Przeszkody.entries();
    // Deletes every obstacle within the probe's window, not just the one whose depth is shown.
    // Marking leaves the entries in place, so the indexes and the reference stay valid during the
    // loop.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Obstacle& o = entries[i];
        const int x = obstacleX(g, o);
        if (!inProbeWindow(x, p)) continue;
        app.Przeszkody.markDeleted(i);
        // The white cross also wipes whatever lay under it until the next repaint.
        app.image1.penColor(kWhite);
        app.image1.penWidth(1);
        paintCross(app.image1, x, obstacleY(g, o));
    }
    // Deleted obstacles are no longer stepped through with ">".
    const std::size_t listed = g.PrzeszkNaSuwaku.size();
    dropStaleIndexes(app);
    // Stepping restarts from the end only if something was dropped; otherwise it keeps its place.
    if (g.PrzeszkNaSuwaku.size() != listed)
        g.PozPrzegl = static_cast<int>(g.PrzeszkNaSuwaku.size()) - 1;
}

void B_NastepnaPrzeszClick(App& app) {
    Globals& g = app.g;
    // Has to come before the indexes are used, as setChosen throws on one past the end.
    dropStaleIndexes(app);
    const int count = static_cast<int>(g.PrzeszkNaSuwaku.size());
    if (count < 2) return;
    // Clearing the whole group first leaves one chosen entry in it, the one findObstacles shows
    // again later.
    for (int i : g.PrzeszkNaSuwaku)
        app.Przeszkody.setChosen(i, false);

    // Back and forth: from the last listed entry down to the first and up again.
    const int h = count - 1;
    // The list may have shrunk since the last step. KierPrzegl is 1 on the way down and changes
    // only at the ends, so three entries starting from index 2 are visited as 1, 0, 1, 2.
    g.PozPrzegl = std::clamp(g.PozPrzegl, 0, h);
    if (g.PozPrzegl == h) g.KierPrzegl = 1;
    if (g.PozPrzegl == 0) g.KierPrzegl = 0;
    if (g.PozPrzegl - 1 >= 0 && g.KierPrzegl == 1)
        --g.PozPrzegl;
    else
        ++g.PozPrzegl;

    const int k = g.PrzeszkNaSuwaku[g.PozPrzegl];
    app.w.E_ZaglPrzeszkody.text = obstacleDepth(app, app.Przeszkody.entries()[k]);
    app.Przeszkody.setChosen(k, true);
}

} // namespace kretos
