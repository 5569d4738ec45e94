/*
 * Turns the command line into an Options record and one error text, and holds the help that
 * documents it. parseCommandLine walks the arguments once, trying valueOf for single options and a
 * helper for each family of them; whichever recognises the argument moves the shared index over
 * what it consumed and may set the shared error text, which ends the walk. Rules that link options
 * with one another are checked after the walk, when the order in which they were given no longer
 * matters. asksForJson scans the same arguments on its own, without relying on that parse.
 */
#include "batch_options.h"

#include <algorithm>
#include <charconv>

#include "batch_compare.h"
#include "batch_sensitivity.h"
#include "cad/profile_sheet.h"
#include "report/report_sections.h"

namespace kretos::batch {
namespace {

// "--name=value" or "--name value"; nullopt when the option is not this one.
std::optional<std::string_view> valueOf(std::string_view name,
                                        const std::vector<std::string_view>& args, size_t& i,
                                        std::string& error) {
    // The "=" must follow the name directly, so "--report" does not claim "--report-png=x", where
    // the character at index 8 is "-". An empty value, as in "--report=", comes back as a present
    // but empty view, and judging it is left to the caller.
    const std::string_view arg = args[i];
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    // Neither i nor error has been touched here, which lets callers try one name after another in
    // an else-if chain.
    if (arg != name) return std::nullopt;
    // The option is recognised though its value is missing, so the result is an empty view instead
    // of nullopt, which would send the argument on down the chain as if it were another option.
    // Callers must look at error before they use the value.
    if (i + 1 >= args.size()) {
        error = "Brak wartości opcji " + std::string(name) + ".";
        return std::string_view();
    }
    // The next argument is taken whatever it looks like, so "--entry-elevation -5" passes a
    // negative number. i now points at the value, and the loop in parseCommandLine steps past it.
    return args[++i];
}

// Any of the panel's sections' words, comma-separated; empty for none.
std::optional<std::vector<std::string_view>> parseSections(std::string_view list) {
    const std::vector<ReportSectionKind>& known = reportSections();
    std::vector<std::string_view> sections;
    // An empty argument skips the loop and gives a present, empty list, which is a choice of no
    // sections; nullopt is kept for a list that cannot be read.
    while (!list.empty()) {
        const size_t comma = list.find(',');
        // For "dane,profil" comma is 4, the word is "dane" and five characters are dropped. In the
        // second round comma is npos, so substr takes the remaining "profil" and the loop breaks.
        const std::string_view word = list.substr(0, comma);
        const auto section = std::find_if(known.begin(), known.end(),
                                          [word](const auto& s) { return s.batchName == word; });
        // One unknown word refuses the whole list. The comparison is exact, and a space after a
        // comma is part of the word.
        if (section == known.end()) return std::nullopt;
        // The stored view is the table's own word rather than a slice of the argument, so it does
        // not depend on the argument's text staying alive. Repeated words are kept as given.
        sections.push_back(section->batchName);
        if (comma == std::string_view::npos) break;
        // For "dane," this leaves an empty list. Without the test that follows, the loop would end
        // normally and the stray comma would be accepted.
        list.remove_prefix(comma + 1);
        if (list.empty()) return std::nullopt; // a trailing comma
    }
    return sections;
}

// "Składowe raportu to lista z wyrazów opracowanie, dane, ..., rozdzielonych przecinkami".
std::string sectionsError() {
    // The words come from the same table parseSections matches against, so a section added there
    // shows up in this message by itself; the list in the help text has to be edited by hand.
    std::string error = "Składowe raportu to lista z wyrazów ";
    for (const ReportSectionKind& s : reportSections()) {
        error += s.batchName;
        error += ", ";
    }
    return error + "rozdzielonych przecinkami (pusta: żadna).";
}

// Report options; false when the argument is none of them.
bool reportOption(const std::vector<std::string_view>& args, size_t& i, Options& o,
                  std::string& error) {
    // valueOf may already have set an error for a missing value. Testing it first keeps that
    // message from being replaced by the one for an empty name.
    if (auto v = valueOf("--report", args, i, error)) {
        if (error.empty() && v->empty()) error = "Brak nazwy pliku PDF raportu.";
        if (error.empty()) o.reportPdf = std::string(*v);
    } else if (auto d = valueOf("--report-png", args, i, error)) {
        if (error.empty() && d->empty()) error = "Brak nazwy folderu na strony raportu.";
        if (error.empty()) o.reportPngDir = std::string(*d);
    } else if (auto s = valueOf("--report-sections", args, i, error)) {
        // True means recognised, not accepted: the caller learns of the failure from error.
        // Returning false here would replace the message with the one for an unknown option.
        if (!error.empty()) return true;
        // A bad list leaves reportSections unset and sets an error. When the option is repeated,
        // the later list replaces the earlier one instead of adding to it.
        o.reportSections = parseSections(*s);
        if (!o.reportSections) error = sectionsError();
    } else if (auto p = valueOf("--report-picture", args, i, error)) {
        if (!error.empty()) return true;
        // The words stand for the picture numbers 0 to 2. Another spelling is refused rather than
        // read as the default.
        if (*p == "plaski")
            o.reportPicture = 0;
        else if (*p == "nasyp")
            o.reportPicture = 1;
        else if (*p == "ciek")
            o.reportPicture = 2;
        else
            error = "Rysunek raportu to plaski, nasyp albo ciek.";
    } else {
        // None of the names above matched, so i and error are as they came in and the caller may
        // report the argument as unknown.
        return false;
    }
    return true;
}

} // namespace

// False when --report-sections was not given, even for sections a report has by default: this
// tells what the user named, not what will be printed.
bool Options::reportsSection(std::string_view word) const {
    return reportSections &&
           std::find(reportSections->begin(), reportSections->end(), word) != reportSections->end();
}

// Lets option parsers outside this file use valueOf, which has internal linkage. The same rule
// holds for them: look at error first, then at the value.
std::optional<std::string_view> optionValue(std::string_view name,
                                            const std::vector<std::string_view>& args, size_t& i,
                                            std::string& error) {
    return valueOf(name, args, i, error);
}

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    std::string& error = parsed.error;
    // Once this is set, a name with a leading dash, even a second "--", is taken as the project
    // file.
    bool optionsEnded = false;
    // i is passed by reference to the helpers, which leave it on the last argument they used. For
    // "--dxf a.dxf p.krt" valueOf moves i from 0 to 1, and this loop goes on at 2. The first error
    // ends the walk, so a single message is reported.
    for (size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" and an empty argument are not options; they go to the branches for the
        // project file, where the empty one is refused.
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "-h" || arg == "--help") {
                // Parsing goes on after the help flag, so a mistake further along still fills
                // parsed.error beside it.
                o.help = true;
            } else if (auto v = valueOf("--decimal", args, i, error)) {
                // The value is an empty view when it was missing; leaving here keeps that message
                // from being replaced by the one about the separator. The same test opens the
                // branches below for the same reason.
                if (!error.empty()) break;
                if (*v == "," || *v == ".")
                    o.decimal = (*v)[0];
                else
                    error = "Separator dziesiętny musi być przecinkiem \",\" albo kropką \".\".";
            } else if (auto w = valueOf("--picture-width", args, i, error)) {
                if (!error.empty()) break;
                int width = 0;
                // from_chars stops at the first character it cannot use and still reports success,
                // so "814px" gives 814 with ptr at "p"; comparing ptr with the end refuses it.
                // Through ec a number too large for int is refused, as are an empty text and a
                // leading "+" or space.
                const auto [ptr, ec] = std::from_chars(w->data(), w->data() + w->size(), width);
                if (ec != std::errc() || ptr != w->data() + w->size() || width < kMinPictureWidth ||
                    width > kMaxPictureWidth)
                    error = "Szerokość rysunku musi być liczbą całkowitą od " +
                            std::to_string(kMinPictureWidth) + " do " +
                            std::to_string(kMaxPictureWidth) + ".";
                else
                    o.pictureWidth = width;
            } else if (auto f = valueOf("--format", args, i, error)) {
                // The words are matched exactly, case included, and the last --format on the line
                // counts.
                if (!error.empty()) break;
                if (*f == "text")
                    o.format = OutputFormat::Text;
                else if (*f == "json")
                    o.format = OutputFormat::Json;
                else
                    error = "Format wyniku to text albo json.";
            } else if (auto p = valueOf("--profile-png", args, i, error)) {
                if (!error.empty()) break;
                if (p->empty())
                    error = "Brak nazwy pliku PNG.";
                else
                    o.profilePng = std::string(*p);
            } else if (auto d = valueOf("--dxf", args, i, error)) {
                if (!error.empty()) break;
                // An empty name must be refused here, because an empty o.dxf means "not asked for"
                // in the checks after the loop.
                if (d->empty())
                    error = "Brak nazwy pliku DXF.";
                else
                    o.dxf = std::string(*d);
            } else if (auto k = valueOf("--dxf-exaggeration", args, i, error)) {
                if (!error.empty()) break;
                int value = 0;
                const auto [ptr, ec] = std::from_chars(k->data(), k->data() + k->size(), value);
                // The whole text must be a number, as for the picture width, and validExaggeration
                // then decides which factors are allowed. The message and the help repeat those
                // factors as text, so they must follow a change there.
                if (ec != std::errc() || ptr != k->data() + k->size() || !validExaggeration(value))
                    error = "Przewyższenie rysunku DXF to 1, 2, 5 albo 10.";
                else
                    o.dxfExaggeration = value;
            } else if (auto r = valueOf("--sensitivity", args, i, error)) {
                if (!error.empty()) break;
                // Parsed into a local first, so only accepted ranges reach o.sensitivity. The CSV
                // check after the loop takes its presence as the sign that the analysis was asked
                // for.
                SensitivitySettings settings;
                error = parseSensitivityOption(*r, settings);
                if (error.empty()) o.sensitivity = settings;
            } else if (compareOption(args, i, o, error)) {
                // compareOption has also consumed the project files after --compare, so they do
                // not reach the project branch below. It returns true for a bad use as well, hence
                // the test.
                if (!error.empty()) break;
            } else if (auto g = valueOf("--ground", args, i, error)) {
                if (!error.empty()) break;
                if (g->empty())
                    error = "Brak nazwy pliku CSV z profilem terenu.";
                else
                    o.site.groundCsv = std::string(*g);
            } else if (auto z = valueOf("--entry-elevation", args, i, error)) {
                // No break is needed, as the loop condition sees a non-empty error. The parser
                // runs only when there was a value, and the text it returns becomes the error,
                // empty when the value is good.
                if (error.empty()) error = parseEntryElevationOption(*z, o.site);
            } else if (auto c = valueOf("--required-cover", args, i, error)) {
                if (error.empty()) error = parseRequiredCoverOption(*c, o.site);
            } else if (auto c = valueOf("--sensitivity-csv", args, i, error)) {
                if (!error.empty()) break;
                if (c->empty())
                    error = "Brak nazwy pliku CSV.";
                else
                    o.sensitivityCsv = std::string(*c);
            } else if (pilotOption(args, i, o.pilot, error)) {
                // pilotOption fills its own part of the options and follows the same convention:
                // true for a recognised argument, with error telling of a bad use.
                if (!error.empty()) break;
            } else if (!reportOption(args, i, o, error)) {
                // reportOption is tried last, so its false means that no parser knew the argument.
                // An option added after it in the chain would not be reached.
                error = "Nieznana opcja " + std::string(arg) + ".";
            }
        } else if (o.project.empty()) {
            // The test after the copy is needed because an empty o.project means that no file was
            // named; an empty argument would otherwise pass unnoticed.
            o.project = std::string(arg);
            if (o.project.empty()) error = "Pusta nazwa pliku projektu.";
        } else {
            // A second plain argument ends here, since the first one filled o.project.
            error = "Można podać tylko jeden plik projektu.";
        }
    }
    // Must wait for the end of the line, because a plain file name can still follow the compared
    // ones after another option, as in "--compare a.krt b.krt --decimal , c.krt". On success with
    // --compare it also sets o.project to the first compared file.
    if (error.empty()) error = checkCompareOption(o);
    // Checked after the walk, so "--dxf-exaggeration 5 --dxf a.dxf" is as good as the other order.
    // Testing error first keeps the earliest message.
    if (error.empty() && o.dxfExaggeration && o.dxf.empty())
        error = "Opcja --dxf-exaggeration działa tylko z --dxf.";
    // A file name alone is not enough: the table it would hold is made only when --sensitivity
    // gave the ranges.
    if (error.empty() && !o.sensitivityCsv.empty() && !o.sensitivity)
        error = "Opcja --sensitivity-csv działa tylko z --sensitivity.";
    // The report's plan and check sections draw on the pilot options too, so the pilot rules are
    // told whether those sections were named.
    if (error.empty())
        error = pilotOptionsError(o.pilot, o.reportsSection("plan_pilota"),
                                  o.reportsSection("kontrola_pilota"));
    // An explicitly empty section list counts as given here, because the test is for the list's
    // presence and not for its content.
    if (error.empty() && !o.wantsReport() && (o.reportSections || o.reportPicture))
        error = "Opcje --report-sections i --report-picture działają tylko z --report lub "
                "--report-png.";
    // After an error the options hold whatever was read up to that point, so the caller must look
    // at error before using them.
    return parsed;
}

// Works on the raw arguments, so it has an answer even for a line parseCommandLine refuses:
// "--bogus --format json" is an error there, yet it asks for JSON.
bool asksForJson(const std::vector<std::string_view>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        // After "--" the arguments are file names, even one spelled "--format=json".
        if (args[i] == "--") break;
        // These are the two spellings valueOf accepts. The bound on i + 1 keeps a final "--format"
        // from reading beyond the arguments.
        if (args[i] == "--format=json" ||
            (args[i] == "--format" && i + 1 < args.size() && args[i + 1] == "json"))
            return true;
    }
    return false;
}

// The text is kept by hand: limits, defaults, section words, JSON keys and exit codes are repeated
// in it, not read from the code, so a change to parseCommandLine, to the section table or to the
// keys in batch_json.cpp has to be made here as well. The raw literal ends at the first closing
// parenthesis followed at once by a double quote, so the text must not contain that pair.
std::string helpText() {
    return R"(Użycie: kretos-batch [OPCJE] [PROJEKT.krt]

Oblicza projekt programu KRETOS bez okna. Wczytuje plik projektu (bez pliku: dane
początkowe programu) i wykonuje wszystkie obliczenia tak, jak zrobiłby to użytkownik:
"OBLICZ" na stronie "Dane wyjściowe", przeniesienie wybranego promienia gięcia do pola
"Min R gięcia rury", obliczenie trajektorii, proponowane przykrycie i "OBLICZ" na stronie
"Analiza naprężeń". Następnie wypisuje pola okna, strona po stronie, po jednym w wierszu:
  NAZWA<TAB>TEKST           pola edycyjne i wiersze statusu (także puste),
  NAZWA<TAB>POZYCJA         pozycje pokręteł,
  NAZWA<TAB>TEKST POZYCJI   wybrane pozycje list.

Opcje:
  --decimal , | --decimal .
                        separator dziesiętny liczb; przy przecinku separatorem tysięcy
                        jest spacja nierozdzielająca, przy kropce przecinek. Domyślnie
                        według ustawień regionalnych (LC_ALL, LC_NUMERIC, LANG); gdy ich
                        brak lub są nieznane: przecinek.
  --picture-width W     szerokość rysunku trajektorii w pikselach, od 100 do 10000
                        (domyślnie 814).
  --format text|json    postać wyniku na standardowym wyjściu: text (domyślnie) to
                        wiersze NAZWA<TAB>TEKST jak wyżej; json to jeden obiekt JSON
                        (UTF-8) z tymi samymi polami i tekstami (opis niżej).
  --profile-png PLIK    po obliczeniach zapisuje rysunek trajektorii do pliku PNG
                        (działa bez ekranu).
  --dxf PLIK.dxf        po obliczeniach zapisuje profil przewiertu jako rysunek DXF
                        (AutoCAD 2000, jednostka rysunku 1 m, x od punktu F, rzędne
                        w m n.p.m. z --entry-elevation, inaczej względne z F = 0,00;
                        teren z --ground albo dwa poziomy; warstwy OS_PRZEWIERTU, RURA,
                        TEREN, WODA, PRZESZKODY, OPISY, SIATKA); łuki jako prawdziwe
                        łuki o promieniach programu.
  --dxf-exaggeration K  przewyższenie pionowe rysunku DXF: 1 (domyślnie), 2, 5 albo 10
                        (rzędne pomnożone przez K; łuki jako polilinie z cięciwami
                        odchylonymi od łuku mniej niż 1 cm).
  --report PLIK.pdf     po obliczeniach zapisuje raport do pliku PDF (A4, tak jak
                        "Generuj raport" w oknie: szablon i rysunki z folderu Raport
                        obok programu); istniejący plik jest zastępowany dopiero po
                        zapisaniu całego raportu, i tylko wtedy, gdy jest zwykłym,
                        zapisywalnym plikiem PDF (albo pustym plikiem), a nie plikiem
                        projektu. Szablon Raport/Raport.fr3, którego nie można użyć,
                        daje ostrzeżenie (z nazwą pliku i przyczyną), a raport powstaje
                        według układu wbudowanego.
  --report-sections LISTA
                        składowe raportu: dowolne z opracowanie,dane,metodyka,profil,
                        wrazliwosc,porownanie,plan_pilota,kontrola_pilota rozdzielone
                        przecinkami ("Dane opracowania", "Dane wyjściowe i wyniki",
                        "Metodyka obliczeń", "Profil przewiertu i siły", "Analiza
                        wrażliwości", "Porównanie wariantów", "Plan pilota", "Kontrola
                        pilota"; porownanie tylko z --compare; plan i kontrola pilota
                        z długością żerdzi, odchyłką i pomiarem z projektu albo z opcji
                        --rod-length, --pilot-tolerance, --pilot-survey); pusta lista:
                        żadna. Domyślnie
                        jak w oknie po uruchomieniu: pierwsze trzy, bez profilu. Profil
                        dodaje na końcu raportu stronę "Profil przewiertu i siła
                        instalacyjna": profil w skali, wykres siły instalacyjnej
                        i tabelę punktów. Wrazliwosc dodaje po nich stronę "Analiza
                        wrażliwości siły instalacyjnej" z zakresami z --sensitivity
                        (bez niej: tarcie 0.1:0.5:0.1 i ciężar płuczki 10.5:15:1.5).
  --sensitivity WIERSZE=OD:DO:KROK,KOLUMNY=OD:DO:KROK
                        analiza wrażliwości: po polach wypisuje tabelę siły
                        instalacyjnej Tf, jej stosunku do DSC i oceny dla dwóch
                        parametrów z tarcie (współczynnik tarcia rura-grunt), opor
                        (jednostkowy opór płuczki [kPa]) i ciezar_pluczki (ciężar
                        objętościowy płuczki [kN/m3]), np.
                        tarcie=0.1:0.5:0.1,ciezar_pluczki=10.5:15:1.5; liczby
                        z kropką dziesiętną, najwyżej 25 wartości w zakresie. Trzeci
                        parametr i balastowanie zostają jak w projekcie. W JSON:
                        obiekt "wrazliwosc".
  --compare A.krt B.krt [C.krt ...]
                        porównanie wariantów: każdy projekt obliczony jak wyżej; zamiast
                        pól wypisuje tabelę porównania, wiersz po wierszu, z tabulatorami
                        między wariantami (nazwy grup w nawiasach kwadratowych, w ostatniej
                        kolumnie wariant najkorzystniejszy). Pierwszy projekt jest też
                        projektem raportu. Wariant, którego obliczenia przerwał błąd, ma
                        w wierszach stanu tekst błędu. W JSON: obiekt "porownanie".
  --sensitivity-csv PLIK.csv
                        zapisuje tabelę analizy wrażliwości do pliku CSV, dokładnie
                        tak jak "Eksportuj CSV" w oknie analizy (średnik między polami,
                        separator dziesiętny według --decimal); tylko z --sensitivity.
  --pilot-plan          plan pilota: po polach wypisuje tabelę żerdzi od F do A (numer
                        żerdzi, długość wzdłuż otworu MD, odległość od F, zagłębienie,
                        nachylenie w % i w stopniach, zmiana nachylenia, odcinek).
                        W JSON: lista "plan_pilota".
  --rod-length L        długość żerdzi [m] dla --pilot-plan, od 1 do 20 (domyślnie jak
                        w projekcie, zwykle 9.6).
  --pilot-survey PLIK.csv
                        kontrola pilota wykonanego: pomiar z pliku CSV (UTF-8 albo
                        Windows-1250; w wierszu MD [m], nachylenie [%] i opcjonalnie
                        głębokość [m], rozdzielone tabulatorem lub średnikiem, przecinek
                        albo kropka dziesiętna; co najmniej dwa punkty, pierwszy wiersz
                        musi mieć MD 0, w punkcie F). Po polach wypisuje tabelę punktów, ocenę i błędy. W JSON:
                        obiekt "kontrola_pilota". Plik, którego nie można odczytać lub
                        użyć, kończy wywołanie kodem 2 z komunikatem.
  --pilot-tolerance T   dopuszczalna odchyłka [m] dla --pilot-survey (domyślnie jak
                        w projekcie, zwykle 0.5).
  --report-picture plaski|nasyp|ciek
                        rysunek w raporcie: "Teren płaski" (domyślnie), "Nasyp" albo
                        "Przeszkoda wodna" (ta wypełnia też wysokość słupa wody cieku).
  --ground PLIK.csv     profil terenu wzdłuż osi przewiertu (zastępuje pomiar z projektu):
                        w wierszu odległość od F [m] i rzędna terenu, rozdzielone
                        tabulatorem lub średnikiem, przecinek lub kropka dziesiętna;
                        pierwszy wiersz bez cyfr (nagłówek) jest pomijany, każdy inny
                        wiersz musi mieć dokładnie dwie liczby; UTF-8 (z BOM lub bez)
                        albo Windows-1250; najwyżej 10000 punktów, rzędne od -1000 do
                        10000 m. Plik, którego nie można odczytać, kończy wywołanie
                        kodem 2 z komunikatem; punkty poza odcinkiem 0…L są wymienione
                        na standardowym wyjściu błędów.
  --entry-elevation Z   rzędna terenu w punkcie F [m n.p.m.] (liczba z kropką, od -1000
                        do 10000).
  --required-cover OD:DO:H[,OD:DO:H...]
                        wymagane przykrycie H [m] nad wierzchem rury na odcinkach od OD
                        do DO [m od F] (liczby z kropką, OD < DO, H od 0 do 1000,
                        najwyżej 200 odcinków), zastępuje wymagania projektu.
                        Gdy projekt lub te opcje podają dane terenu, po polach
                        wypisywane są wiersze teren.* (rzędne F i A, wymagania
                        z najmniejszym przykryciem i oceną "spełnia" / "NIE SPEŁNIA",
                        najmniejsze przykrycie między punktami pomiaru, odcinki, na
                        których rura biegnie ponad terenem), a w JSON obiekt "teren".
  --report-png FOLDER   zapisuje też każdą stronę raportu jako PNG w 150 dpi
                        (strona-001.png, strona-002.png ...); folder jest tworzony.
                        Strony starszego, dłuższego raportu (pliki o tych nazwach
                        z dalszymi numerami) są usuwane; inne pliki zostają.
  --                    kończy opcje (dla nazwy pliku zaczynającej się od "-").
  -h, --help            wyświetla tę pomoc.

Wynik JSON (--format json): na standardowym wyjściu tylko jeden obiekt, także przy
błędzie (komunikaty trafiają też na standardowe wyjście błędów):
  "format"                  "kretos-batch/1",
  "kod_wyjscia"             kod wyjścia (liczba, jak niżej),
  "przyczyna_zakonczenia"   komunikat, od którego zależy kod wyjścia (błąd wywołania,
                            "Błąd otwarcia pliku! ...", błąd obliczeń, zapisu, raportu);
                            null, gdy kod wynosi 0,
  "komunikaty"              wszystkie komunikaty w kolejności (tablica tekstów),
  "pola"                    pola edycyjne i wiersze statusu: {"LE_Dz": "173,1", ...},
  "pokretla"                pozycje pokręteł: {"UD_Traj_Hwe": 120, ...} (liczby),
  "listy"                   wybrane pozycje list: {"CB_balast": "nie", ...},
  "kolejnosc"               nazwy z trzech obiektów wyżej w kolejności okna (tak jak
                            w wyniku text),
  "statusy"                 {"trajektoria": tekst LE_Traj_Status,
                             "naprezenia": tekst LE_Naprez_Status},
  "raport"                  gdy raport powstał: {"pdf": plik albo null,
                            "strony_png": folder albo null, "liczba_stron": N},
  "teren"                   gdy są dane terenu: {"rzedna_F", "rzedna_A",
                            "punkty": [[x, z], ...] (linia terenu od F do A),
                            "zwierciadlo_wody": liczba albo null, "wymagania":
                            [{"od", "do", "przykrycie", "opis", "min_przykrycie",
                            "min_przykrycie_odleglosc", "ocena"}], "min_przykrycie_pomiar":
                            {"wartosc", "odleglosc"} albo null, "odcinki_ponad_terenem":
                            [[od, do], ...]} (metry, odległości od F),
  "zmienne_raportu"         gdy raport powstał: zmienne raportu z ich tekstami,
                            {"Dz": "173,1", ...} (bez nagłówka " Zmienne"),
  "porownanie"              z --compare: {"warianty": [{"nazwa", "plik"}, ...],
                            "wiersze": [{"klucz", "nazwa", "jednostka", "grupa",
                            "wartosci": liczby, teksty albo null dla każdego wariantu,
                            "najlepszy": indeks wariantu albo null, "rozne": true/false}]},
  "plan_pilota"             z --pilot-plan: lista wierszy {"zerdz", "md", "x",
                            "glebokosc", "rzedna", "nachylenie_proc",
                            "nachylenie_stopnie", "zmiana_stopnie", "odcinek"} (liczby
                            do 6 miejsc po przecinku, jak w obiektach "teren"
                            i "kontrola_pilota"; rzedna null bez rzędnych terenu);
                            ostatni wiersz w punkcie A,
  "kontrola_pilota"         z --pilot-survey: {"wiersze": [{"md", "x", "glebokosc",
                            "odchylka", "promien_1", "promien_3"}, ...], "ocena": tekst,
                            "bledy": [teksty]}; null tam, gdzie wartość nie jest
                            określona; ocena "Pilot zgodny z projektem", gdy wszystko
                            jest spełnione.
Przy kodach 1 i 2 pól nie ma (obiekty "pola", "pokretla", "listy" są puste).

Kody wyjścia:
  0  obliczenia wykonane; z --compare także wtedy, gdy obliczenia któregoś wariantu
     przerwał błąd (pokazany w jego kolumnie), o ile nie ma raportu ani rysunku,
  1  błędne wywołanie (nieznana opcja, brak lub zła wartość, więcej niż jeden plik,
     dwa wyniki do jednego pliku),
  2  nie można odczytać pliku projektu (także gdy nie jest zwykłym plikiem albo jest
     pusty, także jednego z projektów --compare): na standardowe wyjście błędów trafia
     "Błąd otwarcia pliku!" i ścieżka pliku, w następnym wierszu przyczyna; nic nie
     jest zapisywane,
  3  obliczenia przerwane błędem: pola są wypisane w stanie z chwili błędu, a komunikat
     błędu trafia na standardowe wyjście błędów; także raport, którego nie można
     utworzyć ("Najpierw wykonaj wszystkie obliczenia!", liczba nie do odczytania, rysunek
     raportu nie do wczytania),
  4  nie można zapisać pliku PNG, pliku CSV, pliku DXF albo pliku PDF lub stron PNG raportu (także gdy
     w miejscu pliku stoi coś innego niż zwykły plik, plik tylko do odczytu, plik
     projektu albo plik innego rodzaju niż zapisywany: w miejscu raportu plik inny niż
     PDF, rysunku inny niż PNG lub DXF, tabeli plik binarny) albo wyniku na standardowe
     wyjście; komunikat podaje przyczynę (np. plik jest otwarty w innym programie),
     a plik, który już istniał, zostaje bez zmian (po obliczeniach przerwanych
     błędem rysunek nie jest zapisywany, kod wyjścia to 3).

Wszystkie pliki jednego wywołania są najpierw przygotowywane obok miejsc docelowych;
istniejące pliki są zastępowane dopiero wtedy, gdy gotowe są wszystkie, więc
wywołanie zakończone błędem niczego nie zmienia. Gotowe pliki są zastępowane po kolei;
jeśli któregoś nie da się zastąpić, on i następne zostają bez zmian.
)";
}

} // namespace kretos::batch
