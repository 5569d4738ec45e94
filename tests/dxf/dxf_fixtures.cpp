// Writes the drawings the read-back test checks, as the window and kretos-batch write them, each
// with the program's own geometry beside it as JSON: the default project, a deep river crossing
// with surveyed ground and water, and both at the exaggeration 10.
//   kretos_dxf_fixtures FOLDER
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "batch_run.h"
#include "cad/profile_sheet.h"
#include "profile_dxf.h"
#include "site/site_data.h"
#include "trajectory/design_axis.h"

namespace {

using namespace kretos;

std::string point(AxisPoint p) {
    char s[96];
    std::snprintf(s, sizeof s, "[%.9f, %.9f]", p.x, p.y);
    return s;
}

// The river crossing: a 320 m bore 16 m under the entry bank at 100,00 m n.p.m., the exit
// bank 3 m higher, the bed at about 91,5 m and the water at 97,50 m.
void riverInputs(App& app) {
    app.w.LE_Traj_L.text = "320,0";
    app.w.LE_Traj_alfa.text = "12,0";
    app.w.LE_Traj_beta.text = "10,0";
    app.w.LE_Traj_Hwe.text = "19,0";
    app.w.LE_Traj_Hwy.text = "16,0";
    app.w.LE_prostyL1.text = "25,0";
    app.w.LE_prostyL5.text = "30,0";
    app.w.LE_Dz.text = "508,0";
}

void riverSite(App& app) {
    SiteProfile& s = app.site;
    s.entryElevation = 100.0;
    s.survey = {{20, 100.2}, {60, 99.5},  {80, 97.0},  {95, 93.2},   {130, 91.8},
                {170, 91.5}, {200, 92.4}, {230, 96.8}, {250, 101.0}, {290, 102.6}};
    s.waterLevel = 97.5;
}

bool write(const std::string& folder, const std::string& name, const App& app, int k) {
    std::string bytes;
    if (auto error = dxf::profileDxf(app, k, bytes)) {
        std::cerr << name << ": " << *error << "\n";
        return false;
    }
    std::ofstream(folder + "/" + name + ".dxf", std::ios::binary) << bytes;
    const SheetSite site = dxf::sheetSite(app);

    const DesignAxis axis = designAxis(app.g, site.entryElevation.value_or(0.0));
    std::ostringstream j;
    j.precision(12);
    j << "{\n  \"k\": " << k << ",\n  \"halfD\": " << app.g.D / 2000.0 << ",\n";
    j << "  \"absolute\": " << (site.entryElevation ? "true" : "false") << ",\n";
    for (const auto& [n, p] : {std::pair{"F", axis.F},
                               {"E", axis.E},
                               {"D", axis.D},
                               {"C", axis.C},
                               {"B", axis.B},
                               {"A", axis.A}})
        j << "  \"" << n << "\": " << point(p) << ",\n";
    j << "  \"arcs\": [";
    for (int i : {1, 3}) {
        const AxisSegment& s = axis.segments[static_cast<size_t>(i)];
        j << (i == 1 ? "" : ", ") << "{\"centre\": " << point(s.centre)
          << ", \"radius\": " << s.radius << "}";
    }
    j << "],\n  \"ground\": [";
    for (size_t i = 0; i < site.ground.size(); ++i)
        j << (i ? ", " : "") << point({site.ground[i].x, site.ground[i].y});
    j << "],\n  \"water\": ";
    if (site.waterLevel)
        j << *site.waterLevel;
    else
        j << "null";
    j << ",\n  \"cover\": ";
    if (site.smallestCover)
        j << site.smallestCover->value;
    else
        j << "null";
    j << "\n}\n";
    std::ofstream(folder + "/" + name + ".json", std::ios::binary) << j.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kretos_dxf_fixtures FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];

    batch::BatchDialogs dialogs;
    App plain(&dialogs);
    if (auto error = batch::computeEverything(plain, nullptr)) {
        std::cerr << *error << "\n";
        return 1;
    }
    App river(&dialogs);
    riverInputs(river);
    riverSite(river);
    if (auto error = batch::computeEverything(river, nullptr)) {
        std::cerr << *error << "\n";
        return 1;
    }
    const bool ok = write(folder, "default", plain, 1) && write(folder, "default_k10", plain, 10) &&
                    write(folder, "river", river, 1) && write(folder, "river_k10", river, 10);
    return ok ? 0 : 1;
}
