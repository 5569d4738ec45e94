#include "analysis_windows.h"

#include "main_window.h"

namespace kretos::gui {

std::span<const AnalysisWindowKind> analysisWindows() {
    // One row per analysis with a window (see analyses/analyses.h for the rest of a new one).
    static const AnalysisWindowKind table[] = {
        {"wrazliwosc", "&Analiza wrażliwości...", "A_AnalizaWrazliwosci",
         &MainWindow::openSensitivityWindow},
        {"porownanie", "&Porównanie wariantów...", "A_PorownanieWariantow",
         &MainWindow::openVariantsWindow},
        {"teren", "Profil &terenu i przykrycie...", "A_ProfilTerenu", &MainWindow::openSiteWindow},
        {"pilot", "Pilot: plan i &kontrola...", "A_PilotPlanKontrola",
         &MainWindow::openPilotWindow},
    };
    return table;
}

} // namespace kretos::gui
