/*
 * Holds the rules of the numeric input fields in one constant table, grouped by page, and gives
 * access to it as a whole or by field name. The key filter takes the minus permission and the
 * Enter target from a row, and the exit step takes its default text and its count of decimals.
 * Rows refer to each other by name through their last member, so renaming or removing a field
 * means changing the row that leads to it as well. The table never changes at run time, so its
 * readers share it without copying.
 */
#include "input/field_table.h"

#include <array>

namespace kretos {
namespace {

// Rows marked S carry both a default text and a count of decimals, because runExitStep uses both
// without testing them. An emptied LE_Dz, for example, gets "168,3", not its initial "173,1", and
// is then rewritten with one decimal. A new S row needs a non-null default and a count of zero or
// more.
constexpr ExitKind S = ExitKind::ExitStep;
// Rows marked R have nullptr as default and -1 as pattern. That is harmless only because
// runExitStep returns at once for them: the null would otherwise be assigned to the control's text
// and the -1 passed to formatNumber, which needs a count of zero or more. Changing a row from R to
// S therefore means filling in both values.
constexpr ExitKind R = ExitKind::Recompute;

// Captions and tool tips keep their trailing and doubled blanks.
constexpr std::array kFields = {
    // page "Dane wyjściowe"
    FieldRule{"LE_Dz", "Średnica zewnętrzna rury [mm]:", "D", "173,1", "168,3", 1,
              "Średnica zewnętrzna rury bez powloki", false, S, "LE_GrS"},
    FieldRule{"LE_GrS", "Grubość ścianki rury [mm]:", "GrS", "5,6", "4,5", 1,
              "Grubość ścianki rury  bez powłoki", false, S, "LE_grubPowOchr"},
    FieldRule{"LE_grubPowOchr", "Grubość powłoki zewn. [mm]:", "grp", "0,0", "0,0", 1,
              "Grubość zewnętrznej powłoki antykorozyjnej", false, S, "LE_SMYS"},
    FieldRule{"LE_SMYS", "Granica plastyczności stali [MPa]:", "SMYS", "290,0", "290,0", 1, nullptr,
              false, S, "LE_modulE"},
    FieldRule{"LE_modulE", "Moduł sprężystości stali [MPa]:", "E", "206000,0", "206000,0", 1,
              nullptr, false, S, "LE_WspPoissona"},
    FieldRule{"LE_WspPoissona", "Współczynnik Poissona dla stali [-]:", "poi", "0,300", "0,300", 3,
              nullptr, false, S, "LE_OporPluczki"},
    FieldRule{"LE_OporPluczki", "Jednostkowy opór płuczki [kPa]:", "jop", "0,345", "0,345", 3,
              nullptr, false, S, "LE_WspTarcia"},
    FieldRule{"LE_WspTarcia", "Współczynnik tarcia rura-grunt [-]:", "wtrg", "0,300", "0,300", 3,
              nullptr, false, S, "LE_CobjStali"},
    FieldRule{"LE_CobjStali", "Ciężar objętościowy stali [kN/m3]:", "cos", "78,00", "78,00", 2,
              nullptr, false, S, "LE_CiezarObjWody"},
    FieldRule{"LE_CiezarObjWody", "Ciężar objętościowy wody [kN/m3]:", "cow", "9,81", "9,81", 2,
              nullptr, false, S, "LE_Ciezar_ObjPluczki"},
    FieldRule{"LE_Ciezar_ObjPluczki", "Ciężar objętościowy płuczki [kN/m3]:", "cop", "14,00",
              "14,00", 2, nullptr, false, S, "LE_CisnHK"},
    FieldRule{"LE_CisnHK", "Ciśnienie hydrokinetyczne [kPa]:", "chk", "70,00", "70,00", 2, nullptr,
              false, S, "LE_WspObciazenia"},
    FieldRule{"LE_WspObciazenia", "Współczynnik obciążenia [-]:", "wspo", "0,90", "0,90", 2,
              nullptr, false, S, "LE_WspBezpiecz"},
    FieldRule{"LE_WspBezpiecz", "Współczynnik bezpieczeństwa [-]:", "wspb", "1,20", "1,20", 2,
              nullptr, false, S, "LE_Dz"},
    // page "Trajektoria przewiertu"
    FieldRule{"LE_Traj_L", "Odległość FA [m] L=", "L", "200,0", nullptr, -1,
              "Odległość pozioma pomiędzy punktem wejścia F i wyjścia A ", false, R, "LE_prostyL5"},
    FieldRule{"LE_prostyL5", "Odległość FE [m] L5=", "L5", "25,0", nullptr, -1,
              "Odległość pozioma pomiędzy początkiem i końcem odcinka prostoliniowego FE", false, R,
              "LE_prostyL1"},
    FieldRule{"LE_prostyL1", "Odległość BA [m] L1=", "L1", "20,0", nullptr, -1,
              "Odległość pozioma pomiędzy początkiem i końcem odcinka prostoliniowego BA", false, R,
              "LE_Traj_MinR"},
    FieldRule{"LE_Traj_MinR", "Min R gięcia rury [m]:", "mpg", "200,0", nullptr, -1,
              "Minimalny promień gięcia rury", false, R, "LE_Traj_Hwe"},
    FieldRule{"LE_Traj_Hwe", "Zagłębienie punktu C [m] HC=", "Hwe", "12,0", nullptr, -1,
              "Zagłębienie punktu C od poziomu wyjścia ", false, R, "LE_Traj_Hwy"},
    FieldRule{"LE_Traj_Hwy", "Zagłębienie punktu D [m] HD=", "Hwy", "10,0", nullptr, -1,
              "Zagłębienie punktu D od poziomu wejścia ", false, R, "LE_Traj_alfa"},
    FieldRule{"LE_Traj_alfa", "Kąt wyjścia w punkcie A [°]:", "alfa", "13,0", nullptr, -1,
              "Kąt wyjścia przewiertu w punkcie A ", false, R, "LE_Traj_beta"},
    FieldRule{"LE_Traj_beta", "Kąt wejścia w punkcie F [°]:", "beta", "11,0", nullptr, -1,
              "Kąt wejścia przewiertu w punkcie F ", false, R, "LE_WprowOdlegPrzesz"},
    FieldRule{"LE_WprowOdlegPrzesz", "Odległość od punktu wejścia F [m]:", "odleg", "0,0", "0,0", 1,
              "Odległość przeszkody od punktu wejścia F", false, S, "LE_ZaglPrzesz"},
    FieldRule{"LE_ZaglPrzesz", "Zagłębienie od poziomu wejścia [m]:", "zagl", "0,0", "0,0", 1,
              "Zagłębienie przeszkody od poziomu wejścia", false, S, "LE_WprowOdlegPrzesz"},
    // page "Analiza naprężeń"
    FieldRule{"LE_TempMont", "Temp. montażu [°C]: ", "tempM", "20", "0", 0,
              "Temperatura rury w trakcie montażu", true, S, "LE_TempEkspl"},
    FieldRule{"LE_TempEkspl", "Temp. eksploatacji [°C]: ", "tempE", "7", "0", 0,
              "Temperatura rury w trakcie eksploatacji", true, S, "LE_WysokGrunt"},
    FieldRule{"LE_WysokGrunt", "Przykrycie [m]: ", "przykG", "", "0,0", 1,
              "Max wysokość warstw gruntu od wierzchu rury", false, S, "LE_SlupWody"},
    FieldRule{"LE_SlupWody", "Słup wody cieku [m]: ", "slupC", "0,0", "0,0", 1,
              "Max wysokość słupa wody w cieku lub zbiorniku od osi rury", false, S,
              "LE_wodaGrunt"},
    FieldRule{"LE_wodaGrunt", "Słup wody grunt. [m]: ", "slupW", "0,0", "0,0", 1,
              "Max wysokość słupa wody gruntowej od osi rury", false, S, "LE_podcisn"},
    FieldRule{"LE_podcisn", "Podciśn. w rurze [bar]: ", "podcn", "0,00", "0,00", 2,
              "Max podciśnienie w rurze w trakcie eksploatacji", false, S, "LE_gestGrunt"},
    FieldRule{"LE_gestGrunt", "Ciężar objęt. gruntu [kN/m3]: ", "cobjG", "19,00", "19,00", 2,
              "Średni ciężar objętościowy warstw gruntu nad rurą", false, S, "LE_CisnWewnR"},
    FieldRule{"LE_CisnWewnR", "Ciśn. wewn. rury [bar]: ", "cisnR", "0,00", "0,00", 2,
              "Max ciśnienie w rurze w trakcie eksploatacji", false, S, "LE_TempMont"},
};

} // namespace

// The span points into the constant table, so it and the rows' text pointers stay valid for the
// whole run. Rows come in the order written above, page by page. That order is separate from the
// Enter chain, which follows the names in `next`: LE_WspBezpiecz, the last row of its page, leads
// back to LE_Dz, and LE_CisnWewnR leads back to LE_TempMont.
std::span<const FieldRule> inputFields() {
    return kFields;
}

// Compares whole names, case included, so "le_dz" finds nothing. The result points at the table's
// own row and needs no release; a caller must test it for nullptr before use, since a name outside
// the table is an ordinary outcome.
const FieldRule* findField(std::string_view name) {
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle.
    for (const auto& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

} // namespace kretos
