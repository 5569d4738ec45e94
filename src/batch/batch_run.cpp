#include "batch_run.h"

#include <clocale>
#include <cstring>
#include <ostream>

#include "app/app.h"
#include "app/events.h"
#include "math/errors.h"
#include "project/project_menu.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"

namespace kretos::batch {

FormatSettings separatorsFor(char decimal) {
    if (decimal == '.') return FormatSettings{".", ","};
    return FormatSettings{",", "\xC2\xA0"};
}

char regionalDecimalSeparator() {
    if (!std::setlocale(LC_ALL, "") && !std::setlocale(LC_NUMERIC, "")) return ',';
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    // The C locale is no regional setting at all: the program's own default holds.
    if (!numeric || std::strcmp(numeric, "POSIX") == 0 || std::strcmp(numeric, "C") == 0 ||
        std::strncmp(numeric, "C.", 2) == 0)
        return ',';
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") == 0) return '.';
    return ',';
}

std::optional<std::string> computeEverything(App& app, const ProjectData* project) {
    auto* dialogs = dynamic_cast<BatchDialogs*>(app.dialogs);
    const auto stoppedByMessage = [&]() -> std::optional<std::string> {
        if (dialogs && !dialogs->messages.empty()) return dialogs->messages.front();
        return std::nullopt;
    };
    try {
        // The window opens on "Dane wyjściowe". Opening a project shows the first page and the
        // window's re-activation after the dialog brings that page back; nothing is recomputed
        // in between. (The recomputation of the window's first showing works on the initial
        // texts only and every later one replaces it, so it is left out: a run that stops
        // early shows no results of texts that are not the project's.)
        DomyslnaZakladka(app);
        if (project) {
            openProject(app, *project);
            DomyslnaZakladka(app);
        }
        B_Obl_DNZClick(app);

        // To the trajectory page: leaving the pipe page copies the radius, the change of page
        // recomputes.
        TabRurociagExit(app);
        app.w.PageControl1.itemIndex = PageTrajektoria;
        onPageChange(app);

        // To the stress page and its button.
        app.w.PageControl1.itemIndex = PageAnaliza;
        onPageChange(app);
        onEnter(app, "B_OblNapr");
        B_OblNaprClick(app);
    } catch (const KretosError& e) {
        return std::string(e.what()) + ".";
    } catch (const std::exception& e) {
        return std::string(e.what()) + ".";
    }
    return stoppedByMessage();
}

std::vector<PrintedField> printedFields(const App& app) {
    std::vector<PrintedField> fields;
    for (const Control* c : app.w.all()) {
        switch (c->kind) {
        case ControlKind::LabeledEdit:
        case ControlKind::Edit:
            fields.push_back({c->name, PrintedField::Text, c->text, 0});
            break;
        case ControlKind::UpDown:
            fields.push_back(
                {c->name, PrintedField::Position, std::to_string(c->position), c->position});
            break;
        case ControlKind::ComboBox:
            fields.push_back({c->name, PrintedField::Item, c->selectedText(), 0});
            break;
        default:
            break;
        }
    }
    return fields;
}

void printFields(const App& app, std::ostream& out) {
    for (const PrintedField& f : printedFields(app))
        out << f.name << '\t' << f.text << '\n';
}

} // namespace kretos::batch
