#pragma once
// The stress page: installation stresses at B to E, then the operating stresses.
namespace kretos {
struct App;

// "OBLICZ" on the page "Analiza naprężeń".
void B_OblNaprClick(App& app);
// After the guard: installation stresses, then the operating stresses.
void computeInstallationStresses(App& app);
// The operating stresses alone (they read the installation results).
void computeOperatingStresses(App& app);
// The page is shown: proposes the soil cover while the user has not set one.
void TS_AnalizaNaprezenShow(App& app);

// Load of vehicles on the pipe, kPa: vehicles is the item of CB_pojazdyObc (0 none, 1 cars,
// 2 trams, 3 railway), H the cover in m.
double vehicleLoad(int vehicles, double H);

} // namespace kretos
