#include "batch_options.h"

#include <charconv>

namespace kretos::batch {
namespace {

// "--name=value" or "--name value"; nullopt when the option is not this one.
std::optional<std::string_view> valueOf(std::string_view name,
                                        const std::vector<std::string_view>& args, size_t& i,
                                        std::string& error) {
    const std::string_view arg = args[i];
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    if (arg != name) return std::nullopt;
    if (i + 1 >= args.size()) {
        error = "Brak wartości opcji " + std::string(name) + ".";
        return std::string_view();
    }
    return args[++i];
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    std::string& error = parsed.error;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "-h" || arg == "--help") {
                o.help = true;
            } else if (auto v = valueOf("--decimal", args, i, error)) {
                if (!error.empty()) break;
                if (*v == "," || *v == ".")
                    o.decimal = (*v)[0];
                else
                    error = "Separator dziesiętny musi być przecinkiem \",\" albo kropką \".\".";
            } else if (auto w = valueOf("--picture-width", args, i, error)) {
                if (!error.empty()) break;
                int width = 0;
                const auto [ptr, ec] = std::from_chars(w->data(), w->data() + w->size(), width);
                if (ec != std::errc() || ptr != w->data() + w->size() || width < kMinPictureWidth ||
                    width > kMaxPictureWidth)
                    error = "Szerokość rysunku musi być liczbą całkowitą od " +
                            std::to_string(kMinPictureWidth) + " do " +
                            std::to_string(kMaxPictureWidth) + ".";
                else
                    o.pictureWidth = width;
            } else if (auto p = valueOf("--profile-png", args, i, error)) {
                if (!error.empty()) break;
                if (p->empty())
                    error = "Brak nazwy pliku PNG.";
                else
                    o.profilePng = std::string(*p);
            } else {
                error = "Nieznana opcja " + std::string(arg) + ".";
            }
        } else if (o.project.empty()) {
            o.project = std::string(arg);
            if (o.project.empty()) error = "Pusta nazwa pliku projektu.";
        } else {
            error = "Można podać tylko jeden plik projektu.";
        }
    }
    return parsed;
}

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
  --profile-png PLIK    po obliczeniach zapisuje rysunek trajektorii do pliku PNG
                        (działa bez ekranu).
  --                    kończy opcje (dla nazwy pliku zaczynającej się od "-").
  -h, --help            wyświetla tę pomoc.

Kody wyjścia:
  0  obliczenia wykonane,
  1  błędne wywołanie (nieznana opcja, brak lub zła wartość, więcej niż jeden plik),
  2  nie można odczytać pliku projektu (także gdy nie jest zwykłym plikiem albo jest
     pusty): na standardowe wyjście błędów trafia "Błąd otwarcia pliku!" i ścieżka pliku,
  3  obliczenia przerwane błędem: pola są wypisane w stanie z chwili błędu, a komunikat
     błędu trafia na standardowe wyjście błędów,
  4  nie można zapisać pliku PNG; plik, który już istniał, zostaje bez zmian (po
     obliczeniach przerwanych błędem rysunek nie jest zapisywany, kod wyjścia to 3).
)";
}

} // namespace kretos::batch
