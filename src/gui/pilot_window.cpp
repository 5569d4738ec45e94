/*
 * Builds the two-tab pilot window and keeps it in step with the project's pilot data. Typed
 * settings go through readSettings into app_.pilot, while a pasted, loaded or deleted survey is
 * stored there and announced by changed(). Both ways lead to recompute, which replaces result_ and
 * refills the tables, the status lines and the picture from it. Because everything shown reads
 * that one result_, it has to be assigned before the fill functions run. The exports recompute
 * first and then write the same result_. Texts of rejected settings travel between these steps in
 * an "error" property on the two edit fields.
 */
#include "pilot_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "chart_view.h"
#include "drawing/chart_style.h"
#include "input/number_format.h"
#include "pilot/pilot_picture.h"
#include "pilot/survey_text.h"
#include "platform/platform.h"
#include "save_file.h"
#include "site/survey_text.h"

namespace kretos::gui {

namespace {

constexpr int kPictureWidth = 1000, kPictureHeight = 480; // px of the PNG, at scale 2
constexpr const char* kCsvFilter = "Plik CSV (średnik)|*.csv";
const QColor kMarked(255, 215, 215);

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The infinity test comes first because isfinite is false for infinity as well as for NaN. So an
// infinite value shows as "∞", whatever its sign, and NaN as a dash. Callers that want an empty
// cell for NaN test for it themselves.
QString cellText(double v, int decimals, const FormatSettings& fs) {
    if (std::isinf(v)) return QStringLiteral("∞");
    return std::isfinite(v) ? qs(formatNumber(v, decimals, fs)) : QStringLiteral("–");
}

// The column count comes from the headers, so the cell list later given to setRow must follow the
// same order. Cells cannot be edited in place: the tables only display values, and changes come in
// through the fields and the survey buttons.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(QLatin1String(name));
    t->setColumnCount(static_cast<int>(headers.size()));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

// The row must already exist, so callers set the row count first. Each call makes new items; the
// table owns them and deletes the ones they replace, so a red background from an earlier result
// does not linger on a row that is fine now.
void setRow(QTableWidget* t, int row, const QStringList& cells, bool marked) {
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (marked) item->setBackground(kMarked);
        t->setItem(row, c, item);
    }
}

} // namespace

PilotWindow::PilotWindow(App& app, std::function<void(WindowState&)> inputs,
                         std::function<void()> edited, QWidget* parent)
    : AnalysisWindow(app, std::move(inputs), "PilotWindow",
                     QStringLiteral("Pilot: plan i kontrola"), parent),
      edited_(std::move(edited)) {
    resize(1100, 780);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PilotZakladki"));
    layout->addWidget(tabs_);

    // "Plan"
    auto* planPage = new QWidget(tabs_);
    auto* planLayout = new QVBoxLayout(planPage);
    auto* rodRow = new QHBoxLayout;
    rodRow->addWidget(new QLabel(QStringLiteral("Długość żerdzi [m]"), planPage));
    rodLength_ = new QLineEdit(planPage);
    rodLength_->setObjectName(QStringLiteral("LE_DlugoscZerdzi"));
    rodLength_->setMaximumWidth(90);
    rodRow->addWidget(rodLength_);
    rodRow->addStretch(1);
    planLayout->addLayout(rodRow);
    planStatus_ = new QLabel(planPage);
    planStatus_->setObjectName(QStringLiteral("L_PlanStan"));
    planStatus_->setWordWrap(true);
    planLayout->addWidget(planStatus_);
    plan_ = makeTable(planPage, "TabelaPlanuPilota",
                      {QStringLiteral("Żerdź"), QStringLiteral("MD [m]"),
                       QStringLiteral("Odległość od F [m]"), QStringLiteral("Zagłębienie [m]"),
                       QStringLiteral("Rzędna [m]"), QStringLiteral("Nachylenie [%]"),
                       QStringLiteral("Nachylenie [°]"), QStringLiteral("Zmiana nachylenia [°]"),
                       QStringLiteral("Odcinek")});
    planLayout->addWidget(plan_, 1);
    auto* planButtons = new QHBoxLayout;
    auto* planCsv = new QPushButton(QStringLiteral("Eksportuj CSV"), planPage);
    planCsv->setObjectName(QStringLiteral("B_PlanCSV"));
    connect(planCsv, &QPushButton::clicked, this, &PilotWindow::exportPlanCsv);
    planButtons->addWidget(planCsv);
    planButtons->addStretch(1);
    planLayout->addLayout(planButtons);
    tabs_->addTab(planPage, QStringLiteral("Plan"));

    // "Kontrola wykonania"
    auto* checkPage = new QWidget(tabs_);
    auto* checkLayout = new QVBoxLayout(checkPage);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Dopuszczalna odchyłka [m]"), checkPage));
    tolerance_ = new QLineEdit(checkPage);
    tolerance_->setObjectName(QStringLiteral("LE_DopuszczalnaOdchylka"));
    tolerance_->setMaximumWidth(90);
    top->addWidget(tolerance_);
    top->addSpacing(20);
    // The two survey buttons differ only in caption, object name and slot, so they are built from
    // one table. The slots return bool for callers in code; a click ignores that result. Captions
    // go through fromUtf8, names through QLatin1String, so the names have to stay plain ASCII.
    const struct {
        const char* caption;
        const char* name;
        bool (PilotWindow::*action)();
    } surveyButtons[] = {{"Wklej", "B_WklejPomiar", &PilotWindow::pasteSurvey},
                         {"Wczytaj CSV...", "B_WczytajPomiar", &PilotWindow::loadSurveyCsv}};
    for (const auto& b : surveyButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), checkPage);
        button->setObjectName(QLatin1String(b.name));
        connect(button, &QPushButton::clicked, this, b.action);
        top->addWidget(button);
    }
    auto* clear = new QPushButton(QStringLiteral("Usuń pomiar"), checkPage);
    clear->setObjectName(QStringLiteral("B_UsunPomiar"));
    connect(clear, &QPushButton::clicked, this, [this] {
        // With nothing to delete the project is not reported as edited.
        if (app_.pilot.survey.empty()) return;
        app_.pilot.survey.clear();
        changed();
    });
    top->addWidget(clear);
    top->addStretch(1);
    checkLayout->addLayout(top);
    checkStatus_ = new QLabel(checkPage);
    checkStatus_->setObjectName(QStringLiteral("L_KontrolaOcena"));
    checkStatus_->setWordWrap(true);
    checkStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    checkLayout->addWidget(checkStatus_);
    // A splitter takes in its children in the order they are created with it as parent. In the
    // outer one the tables get index 0 and the picture index 1; in the inner one the survey is 0
    // and the check table 1. The stretch factors below rely on these indexes.
    auto* split = new QSplitter(Qt::Vertical, checkPage);
    auto* tables = new QSplitter(Qt::Horizontal, split);
    survey_ = makeTable(tables, "TabelaPomiaru",
                        {QStringLiteral("MD [m]"), QStringLiteral("Nachylenie [%]"),
                         QStringLiteral("Głębokość [m]")});
    check_ = makeTable(
        tables, "TabelaKontroli",
        {QStringLiteral("Punkt"), QStringLiteral("MD [m]"), QStringLiteral("Odległość od F [m]"),
         QStringLiteral("Zagłębienie [m]"), QStringLiteral("Zagłębienie podane [m]"),
         QStringLiteral("Odchyłka od projektu [m]"), QStringLiteral("Promień 1 żerdź [m]"),
         QStringLiteral("Promień 3 żerdzie [m]")});
    tables->setStretchFactor(1, 3);
    // The picture is drawn from result_ at the moment of painting, not from a copy, so after a new
    // result the view needs only update().
    picture_ = new ChartView(
        [this](int width, int height) { return pilotPicture(result_, app_.fmt, width, height); },
        QSize(420, 240), split);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    checkLayout->addWidget(split, 1);
    auto* checkButtons = new QHBoxLayout;
    auto* checkCsv = new QPushButton(QStringLiteral("Eksportuj CSV"), checkPage);
    checkCsv->setObjectName(QStringLiteral("B_KontrolaCSV"));
    connect(checkCsv, &QPushButton::clicked, this, &PilotWindow::exportCheckCsv);
    auto* png = new QPushButton(QStringLiteral("Zapisz rysunek PNG"), checkPage);
    png->setObjectName(QStringLiteral("B_KontrolaPNG"));
    connect(png, &QPushButton::clicked, this, &PilotWindow::savePicturePng);
    checkButtons->addWidget(checkCsv);
    checkButtons->addWidget(png);
    checkButtons->addStretch(1);
    checkLayout->addLayout(checkButtons);
    tabs_->addTab(checkPage, QStringLiteral("Kontrola wykonania"));

    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("B_ZamknijPilot"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // The fields are filled before the first recompute, which parses their text and compares it
    // with the project's values.
    rodLength_->setText(qs(formatNumber(app_.pilot.rodLength, 2, app_.fmt)));
    tolerance_->setText(qs(formatNumber(app_.pilot.tolerance, 2, app_.fmt)));
    for (QLineEdit* e : {rodLength_, tolerance_})
        connect(e, &QLineEdit::textEdited, this, [this] {
            readSettings();
            scheduleUpdate();
        });
    // Comes last because it touches the widgets of both tabs.
    recompute();
}

// The two fields as the project's values; a text that is no number, or out of range, is said
// in the tab's line and leaves the project's value as it was.
void PilotWindow::readSettings() {
    // Handles one field: parse, check the range, store. The check function returns an empty text
    // for an acceptable value, so an empty error means success throughout. The text is returned as
    // well as shown, in red with a tooltip, so that the caller can keep it.
    const auto read = [this](QLineEdit* e, double& target, std::string (*check)(double)) {
        std::string error;
        try {
            const double v = parseNumber(e->text().toStdString(), app_.fmt);
            error = check(v);
            // Compares numbers, not texts: changing "3,0" to "3,00" stores nothing and does not
            // report an edit.
            if (error.empty() && v != target) {
                target = v;
                if (edited_) edited_();
            }
        } catch (const std::exception&) {
            error = "\"" + e->text().toStdString() + "\" nie jest liczbą.";
        }
        e->setStyleSheet(error.empty() ? QString() : QStringLiteral("color: #c00000;"));
        e->setToolTip(qs(error));
        return error;
    };
    const std::string rod = read(rodLength_, app_.pilot.rodLength, rodLengthError);
    const std::string tol = read(tolerance_, app_.pilot.tolerance, toleranceError);
    // Kept on the widget for fillPlan, fillCheck and recompute. An accepted value stores an empty
    // text here, which clears the former error.
    rodLength_->setProperty("error", qs(rod));
    tolerance_->setProperty("error", qs(tol));
}

// For changes to the survey, which are already stored when this is called. The edit is reported
// first, and the window is then recomputed at once instead of being scheduled as it is for typing.
void PilotWindow::changed() {
    if (edited_) edited_();
    recompute();
}

void PilotWindow::recompute() {
    updateStarted();
    // A project opened meanwhile brings its own rod length and tolerance.
    const auto follow = [this](QLineEdit* e, double value) {
        // A field being typed in is left alone, or the text would change under the cursor. One
        // with an error keeps its rejected text, so that the user can correct it.
        if (e->hasFocus() || !e->property("error").toString().isEmpty()) return;
        try {
            // An equal number in another spelling, such as "3" for 3.00, stays as typed. Text that
            // cannot be parsed under the current number format falls through the empty catch and
            // is replaced by the project's value.
            if (parseNumber(e->text().toStdString(), app_.fmt) == value) return;
        } catch (const std::exception&) {
        }
        e->setText(qs(formatNumber(value, 2, app_.fmt)));
    };
    follow(rodLength_, app_.pilot.rodLength);
    follow(tolerance_, app_.pilot.tolerance);
    // The program's design with the project's pilot data, site and obstacles (the picture shows
    // them).
    result_ = computePilot(app_);
    fillPlan();
    fillCheck();
    picture_->update();
}

// Builds the status line in layers. A rejected rod length comes first, with the value still in
// use, for example "... Plan dla 3,00 m."; the summary and the count of too sharp rods are
// appended to it. An error of the plan itself replaces all of that.
void PilotWindow::fillPlan() {
    const PilotPlan& p = result_.plan;
    const FormatSettings& fs = app_.fmt;
    QString status;
    const QString rodError = rodLength_->property("error").toString();
    if (!rodError.isEmpty())
        status = rodError + QStringLiteral(" Plan dla ") +
                 qs(formatNumber(app_.pilot.rodLength, 2, fs)) + QStringLiteral(" m.");
    if (!p.error.empty()) {
        status = qs(p.error);
    } else {
        status += (status.isEmpty() ? QString() : QStringLiteral(" ")) +
                  QStringLiteral("%1 żerdzi od F do A; na jednej żerdzi nachylenie może się "
                                 "zmienić najwyżej o %2° (promień gięcia rury %3 m).")
                      .arg(p.rows.empty() ? 0 : p.rows.back().rod)
                      .arg(cellText(p.maxChangeDegrees, 2, fs), cellText(p.mpg, 1, fs));
        if (p.tooSharpCount > 0)
            status += QStringLiteral(" Żerdzi ze zbyt dużą zmianą: %1 (na czerwono).")
                          .arg(p.tooSharpCount);
    }
    planStatus_->setText(status);
    // Red for any of three reasons: the plan has an error, some rods bend too sharply, or the rod
    // length typed was rejected, even if the plan for the old length is good.
    planStatus_->setStyleSheet(!p.error.empty() || p.tooSharpCount > 0 || !rodError.isEmpty()
                                   ? QStringLiteral("color: #c00000;")
                                   : QString());
    // The elevation column is only hidden, and its cells are still filled, so the other columns
    // keep their indexes.
    plan_->setColumnHidden(4, !p.absoluteElevations);
    plan_->setRowCount(static_cast<int>(p.rows.size()));
    for (size_t i = 0; i < p.rows.size(); ++i) {
        const PlanRow& r = p.rows[i];
        QString segment = qs(r.segment);
        // The last row is marked as point A.
        if (i + 1 == p.rows.size()) segment += QStringLiteral(" (A)");
        setRow(plan_, static_cast<int>(i),
               {QString::number(r.rod), cellText(r.md, 2, fs), cellText(r.x, 2, fs),
                cellText(r.depth, 2, fs), cellText(r.elevation, 2, fs),
                cellText(r.pitchPercent, 2, fs), cellText(r.pitchDegrees, 2, fs),
                cellText(r.changeDegrees, 2, fs), segment},
               r.tooSharp);
    }
}

// The survey table shows the project's survey as stored, while the check table and the verdict
// come from result_. A survey that the check refuses with an error is therefore still listed.
void PilotWindow::fillCheck() {
    const FormatSettings& fs = app_.fmt;
    const std::vector<SurveyJoint>& survey = app_.pilot.survey;
    survey_->setRowCount(static_cast<int>(survey.size()));
    for (size_t i = 0; i < survey.size(); ++i)
        setRow(survey_, static_cast<int>(i),
               {cellText(survey[i].md, 2, fs), cellText(survey[i].pitch, 2, fs),
                std::isnan(survey[i].depth) ? QString() : cellText(survey[i].depth, 2, fs)},
               false);
    const PilotCheck& c = result_.check;
    check_->setRowCount(static_cast<int>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const CheckRow& r = c.rows[i];
        QString given = std::isnan(r.givenDepth) ? QString() : cellText(r.givenDepth, 2, fs);
        // The flag comes ready from the check, and the 0,20 is fixed text. If the limit behind the
        // flag changes, this text has to change with it.
        if (r.depthFlagged) given += QStringLiteral(" (różnica > 0,20)");
        setRow(check_, static_cast<int>(i),
               {QString::number(i), cellText(r.md, 2, fs), cellText(r.x, 2, fs),
                cellText(r.depth, 2, fs), given, cellText(r.deviation, 2, fs),
                cellText(r.radius1, 1, fs), cellText(r.radius3, 1, fs)},
               r.fails());
        // Must follow setRow, which creates the item. In a failing row this cell thus gets the
        // warning colour over the red, and the rest of the row stays red.
        if (r.depthFlagged)
            check_->item(static_cast<int>(i), 4)->setBackground(chartColor(chart::kWarnedCell));
    }
    QString text;
    // Red is the starting point, kept for an error or a failed check. A missing survey clears the
    // colour and a pass sets green.
    QString color = QStringLiteral("color: #c00000;");
    const QString tolError = tolerance_->property("error").toString();
    if (!tolError.isEmpty()) text = tolError + QStringLiteral("\n");
    // Tested before the check's error, so that a project without a survey shows the instructions
    // instead of an error.
    if (survey.empty()) {
        text += QStringLiteral("Brak pomiaru: wklej go (MD [m], nachylenie [%], głębokość [m] "
                               "opcjonalnie; pierwszy wiersz w punkcie F, MD 0) albo wczytaj z "
                               "pliku CSV.");
        color.clear();
    } else if (!c.error.empty()) {
        text += qs(c.error);
    } else {
        // The verdict stands first, then one line per failure, then the notes. Notes do not affect
        // the colour: a pass with notes is still green.
        text += qs(c.verdict);
        if (c.passes) color = QStringLiteral("color: #006000; font-weight: bold;");
        for (const std::string& f : c.failures)
            text += QStringLiteral("\n") + qs(f);
        for (const std::string& n : c.notes)
            text += QStringLiteral("\nUwaga: ") + qs(n);
    }
    checkStatus_->setText(text);
    checkStatus_->setStyleSheet(color);
}

bool PilotWindow::takeSurveyText(const std::string& utf8, const std::string& source) {
    return takeSurvey(parseSurveyText(utf8), source);
}

// Pasted and loaded surveys meet here. An error leaves the stored survey untouched, and `source`
// opens the message so the user sees which input was refused.
bool PilotWindow::takeSurvey(const SurveyText& t, const std::string& source) {
    if (!t.error.empty()) {
        app_.dialogs->message(source + ": " + t.error + " Pomiar nie został zmieniony.");
        return false;
    }
    // Taking in the same survey again reports no edit and recomputes nothing, but it still counts
    // as taken and brings the tab forward.
    if (t.joints != app_.pilot.survey) {
        app_.pilot.survey = t.joints;
        changed();
    }
    // Index 1 is the check tab, from the order of the addTab calls in the constructor.
    tabs_->setCurrentIndex(1);
    return true;
}

bool PilotWindow::pasteSurvey() {
    return takeSurveyText(QApplication::clipboard()->text().toStdString(), "Wklejony pomiar");
}

bool PilotWindow::loadSurveyCsv() {
    FileDialogRequest request;
    request.title = "Wczytaj pomiar pilota";
    request.filter = "Plik CSV|*.csv;*.txt";
    const std::optional<std::string> name = app_.dialogs->openFileName(request);
    // Cancelling the dialog is not an error, so it returns without a message.
    if (!name) return false;
    std::string bytes;
    // The returned text describes a failure and is empty on success; the contents arrive in
    // `bytes`.
    if (std::string failed = readSurveyFileAt(*name, "", bytes); !failed.empty()) {
        app_.dialogs->message(failed);
        return false;
    }
    return takeSurvey(readSurveyJointsFile(bytes), platform::nativePath(*name));
}

// Asks for the name (recomputed first, so the file holds what the window shows); nullopt when
// cancelled, or, said in a message, when there is no design to follow.
std::optional<std::string> PilotWindow::exportName(const char* title, const char* filter,
                                                   const char* extension, const char* name) {
    recompute();
    if (!result_.geometryError.empty()) {
        app_.dialogs->message(result_.geometryError);
        return std::nullopt;
    }
    // The proposed name is put together here, for example "plan_pilota" and "csv" give
    // "plan_pilota.csv".
    return askExportName(*app_.dialogs, title, filter, extension,
                         std::string(name) + "." + extension);
}

bool PilotWindow::exportPlanCsv() {
    const auto name = exportName("Eksportuj CSV", kCsvFilter, "csv", "plan_pilota");
    // Without a name the && stops here, so nothing is formatted or written. The numbers use
    // regionalCsvFormat(), not the app_.fmt of the tables on screen.
    return name &&
           writeExport(*app_.dialogs, *name,
                       QByteArray::fromStdString(planCsv(result_.plan, regionalCsvFormat())));
}

bool PilotWindow::exportCheckCsv() {
    const auto name = exportName("Eksportuj CSV", kCsvFilter, "csv", "kontrola_pilota");
    return name &&
           writeExport(*app_.dialogs, *name,
                       QByteArray::fromStdString(checkCsv(result_.check, regionalCsvFormat())));
}

bool PilotWindow::savePicturePng() {
    const auto name = exportName("Zapisz rysunek PNG", "Obraz PNG|*.png", "png", "kontrola_pilota");
    return name &&
           writeExportPicture(*app_.dialogs, *name,
                              pilotPicture(result_, app_.fmt, kPictureWidth, kPictureHeight), 2.0);
}

} // namespace kretos::gui
