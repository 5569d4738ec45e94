/*
 * Looks for input values that rule out a verdict and returns the Polish message for the first one
 * found, or nullopt when every test passes. The stress check runs the geometry tests first, then
 * the pipe data, then its own fields, so the order of the tests decides which message the user
 * sees. Diameter, wall, yield strength, modulus and profile come from Globals as the last
 * computation stored them, while the other values are read from the window's fields at the time of
 * the call. Nothing is changed here.
 */
#include "stress/impossible_inputs.h"

#include "app/app.h"

namespace kretos {
namespace {

// A field as it reads; nullopt when it does not (the computation has reported that itself).
std::optional<double> read(const App& app, const Control& c) {
    try {
        return app.num(c);
    } catch (const KretosError&) {
        // Only KretosError becomes a missing value, which the tests below then skip; other
        // exceptions pass through to the caller.
        return std::nullopt;
    }
}

// True for a value that is a number and negative.
bool negative(std::optional<double> v) {
    // A missing value and a NaN both give false, so neither is reported as negative. Zero is
    // allowed.
    return v && *v < 0;
}

// True for a value that is not a positive number (a NaN included).
bool notPositive(double v) {
    // Written as a negated comparison because v <= 0 would be false for a NaN and let it through.
    return !(v > 0);
}

// A field that does not read gives false here, unlike a NaN, which counts as not positive.
bool notPositiveField(const App& app, const Control& c) {
    const auto v = read(app, c);
    return v && notPositive(*v);
}

std::string invalid(const char* what) {
    return std::string("Nieprawidłowe dane: ") + what + "!";
}

} // namespace

// The lengths may be zero, the radii may not. The radius messages are whole sentences, so they
// bypass invalid().
std::optional<std::string> impossibleGeometry(const Globals& g) {
    if (g.L1 < 0) return invalid("ujemna długość odcinka BA");
    if (g.L5 < 0) return invalid("ujemna długość odcinka FE");
    if (notPositive(g.pgwe)) return "Promień odcinka CB niedodatni - za małe zagłębienie HC!";
    if (notPositive(g.pgwy)) return "Promień odcinka ED niedodatni - za małe zagłębienie HD!";
    return std::nullopt;
}

std::optional<std::string> impossiblePipeData(const App& app) {
    const Globals& g = app.g;
    const WindowState& w = app.w;
    if (notPositive(g.D)) return invalid("średnica zewnętrzna rury musi być dodatnia");
    if (notPositive(g.GrS)) return invalid("grubość ścianki rury musi być dodatnia");
    // Both values are in mm and already known to be positive. Equality is refused too: with D =
    // 200 a wall of 100 leaves no bore, since 100 < 100 is false.
    if (!(g.GrS < g.D / 2)) return invalid("grubość ścianki rury nie mniejsza od połowy średnicy");
    if (negative(read(app, w.LE_grubPowOchr))) return invalid("ujemna grubość powłoki zewnętrznej");
    if (notPositive(g.SMYS)) return invalid("granica plastyczności stali musi być dodatnia");
    if (notPositive(g.E)) return invalid("moduł sprężystości stali musi być dodatni");
    if (negative(read(app, w.LE_OporPluczki))) return invalid("ujemny opór płuczki");
    if (negative(read(app, w.LE_WspTarcia))) return invalid("ujemny współczynnik tarcia");
    if (negative(read(app, w.LE_CobjStali))) return invalid("ujemny ciężar objętościowy stali");
    if (negative(read(app, w.LE_CiezarObjWody))) return invalid("ujemny ciężar objętościowy wody");
    if (negative(read(app, w.LE_Ciezar_ObjPluczki)))
        return invalid("ujemny ciężar objętościowy płuczki");
    if (notPositiveField(app, w.LE_WspObciazenia))
        return invalid("współczynnik obciążenia musi być dodatni");
    if (notPositiveField(app, w.LE_WspBezpiecz))
        return invalid("współczynnik bezpieczeństwa musi być dodatni");
    return std::nullopt;
}

std::optional<std::string> impossibleStressInput(const App& app, double poi) {
    const WindowState& w = app.w;
    if (auto m = impossibleGeometry(app.g)) return m;
    if (auto m = impossiblePipeData(app)) return m;
    // Both ends are excluded, and the negated form also refuses a NaN. With poi = 0.5 the second
    // comparison fails and the message is returned.
    if (!(poi > 0 && poi < 0.5))
        return invalid("współczynnik Poissona musi być większy od 0 i mniejszy od 0,5");
    // Absolute zero in degrees Celsius.
    constexpr double kAbsoluteZero = -273.15;
    // A field that does not read is passed over, and exactly -273.15 is still accepted.
    if (auto t = read(app, w.LE_TempMont); t && *t < kAbsoluteZero)
        return invalid("temperatura montażu poniżej zera bezwzględnego");
    if (auto t = read(app, w.LE_TempEkspl); t && *t < kAbsoluteZero)
        return invalid("temperatura eksploatacji poniżej zera bezwzględnego");
    if (negative(read(app, w.LE_WysokGrunt))) return invalid("ujemne przykrycie");
    if (negative(read(app, w.LE_SlupWody))) return invalid("ujemny słup wody cieku");
    if (negative(read(app, w.LE_wodaGrunt))) return invalid("ujemny słup wody gruntowej");
    if (negative(read(app, w.LE_gestGrunt))) return invalid("ujemny ciężar objętościowy gruntu");
    return std::nullopt;
}

} // namespace kretos
