/*
 * Builds the comparison window and keeps its list, table and picture in step with the variants
 * held in the application state. The methods that change the variants edit app_.variants first and
 * then call recompute(), which derives comparison_ and refills the widgets from both. The table,
 * the picture and the CSV and PNG exports read comparison_, while the list and the saved set read
 * app_.variants directly. Positions link them all: variant i is list row i, outcome i and table
 * column i + 1. A refill rebuilds the list items, so callers set the selection afterwards and keep
 * no item pointers across it.
 */
#include "variants_window.h"

#include <QColor>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "canvas_painter.h"
#include "chart_view.h"
#include "drawing/chart_style.h"
#include "save_file.h"
#include "variants/variant_pictures.h"
#include "variants/variant_set.h"

namespace kretos::gui {

namespace {

constexpr int kPngWidth = 900, kPngPlotHeight = 320; // px of the PNG's picture, at scale 2

// Reads the string as UTF-8, which Polish letters in names and units depend on.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The signals are connected while the list is still empty. updateButtons() uses the button
// pointers without a check, so nothing may change the current row before those buttons have been
// created.
VariantsWindow::VariantsWindow(App& app, std::function<void(std::function<void()>)> run,
                               std::function<void(WindowState&)> inputs,
                               std::function<void()> listChanged, QWidget* parent)
    : AnalysisWindow(app, std::move(inputs), "VariantsWindow",
                     QStringLiteral("Porównanie wariantów"), parent, Follow::Nothing),
      run_(std::move(run)), listChanged_(std::move(listChanged)) {
    resize(1200, 860);

    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split, 3);

    // The list with its buttons.
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("Warianty (kolejność kolumn tabeli):"), left));
    list_ = new QListWidget(left);
    list_->setObjectName(QStringLiteral("LB_Warianty"));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setToolTip(QStringLiteral("Dwukrotne kliknięcie albo F2 zmienia nazwę wariantu."));
    leftLayout->addWidget(list_);
    connect(list_, &QListWidget::itemChanged, this, &VariantsWindow::itemRenamed);
    connect(list_, &QListWidget::currentRowChanged, this, &VariantsWindow::updateButtons);

    const auto button = [this](QWidget* parent, const char* name, const QString& caption,
                               const QString& tip) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromUtf8(name));
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    auto* add = button(left, "B_DodajBiezacy", QStringLiteral("Dodaj bieżący"),
                       QStringLiteral("Dane z okna programu jako nowy wariant"));
    auto* addFile = button(left, "B_DodajZPliku", QStringLiteral("Dodaj z pliku..."),
                           QStringLiteral("Projekty *.krt jako warianty nazwane jak ich pliki"));
    remove_ = button(left, "B_UsunWariant", QStringLiteral("Usuń"), {});
    rename_ = button(left, "B_ZmienNazwe", QStringLiteral("Zmień nazwę"), {});
    up_ = button(left, "B_WGore", QStringLiteral("W górę"), {});
    down_ = button(left, "B_WDol", QStringLiteral("W dół"), {});
    restore_ = button(left, "B_PrzywrocDoOkna", QStringLiteral("Przywróć do okna"),
                      QStringLiteral("Wczytuje dane wariantu do okna programu tak jak "
                                     "\"Otwórz projekt\""));
    auto* saveSetButton = button(left, "B_ZapiszZestaw", QStringLiteral("Zapisz zestaw..."),
                                 QStringLiteral("Zapisuje listę wariantów z ich danymi"));
    auto* openSetButton = button(left, "B_OtworzZestaw", QStringLiteral("Otwórz zestaw..."),
                                 QStringLiteral("Zastępuje listę wariantami zapisanego zestawu"));
    auto* grid = new QGridLayout;
    grid->addWidget(add, 0, 0);
    grid->addWidget(addFile, 0, 1);
    grid->addWidget(remove_, 1, 0);
    grid->addWidget(rename_, 1, 1);
    grid->addWidget(up_, 2, 0);
    grid->addWidget(down_, 2, 1);
    grid->addWidget(restore_, 3, 0, 1, 2);
    grid->addWidget(saveSetButton, 4, 0);
    grid->addWidget(openSetButton, 4, 1);
    leftLayout->addLayout(grid);
    connect(add, &QPushButton::clicked, this, &VariantsWindow::addCurrent);
    connect(addFile, &QPushButton::clicked, this, [this] {
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, QStringLiteral("Dodaj warianty z projektów"), QString(),
            QStringLiteral("Projekty programu \"KRETOS\" (*.krt)"));
        if (!paths.isEmpty()) addFiles(paths);
    });
    connect(remove_, &QPushButton::clicked, this, &VariantsWindow::removeSelected);
    connect(rename_, &QPushButton::clicked, this, [this] {
        // Opens the same in-place editor as a double click, so the new name arrives through
        // itemRenamed().
        if (QListWidgetItem* item = list_->currentItem()) list_->editItem(item);
    });
    connect(up_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(restore_, &QPushButton::clicked, this, &VariantsWindow::restoreSelected);
    connect(saveSetButton, &QPushButton::clicked, this, &VariantsWindow::saveSet);
    connect(openSetButton, &QPushButton::clicked, this, &VariantsWindow::openSet);

    // The table and the picture; while there is no variant, a line saying how to add them.
    auto* rightSide = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(rightSide);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    emptyHint_ = new QLabel(
        QStringLiteral("Brak wariantów. „Dodaj bieżący” dodaje dane z okna programu, „Dodaj z "
                       "pliku...” zapisane projekty, a „Otwórz zestaw...” zapisany wcześniej "
                       "zestaw. Tabela i rysunek porównania pojawią się tutaj."),
        rightSide);
    emptyHint_->setObjectName(QStringLiteral("L_BrakWariantow"));
    emptyHint_->setWordWrap(true);
    emptyHint_->setAlignment(Qt::AlignCenter);
    rightLayout->addWidget(emptyHint_, 1);
    auto* right = new QSplitter(Qt::Vertical, rightSide);
    rightLayout->addWidget(right, 1);
    table_ = new QTableWidget(right);
    table_->setObjectName(QStringLiteral("TabelaPorownania"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->setWordWrap(true);
    // The variants' axes as large as the widget allows, with room for the legend below.
    axes_ = new ChartView(
        [this](int width, int height) {
            // The space kept for the legend grows by 17 px per variant on top of a fixed 70. With
            // three variants that is 121, so a widget 400 px high leaves 279 for the axes. With
            // five variants in 200 px only 45 would be left, and the lower limit of 60 applies
            // instead.
            const int legend = 17 * static_cast<int>(comparison_.variants.size()) + 70;
            return variantAxesPicture(comparison_, app_.fmt, width, std::max(60, height - legend));
        },
        QSize(360, 200), right);
    axes_->setObjectName(QStringLiteral("RysunekWariantow"));
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);

    auto* legend = new QLabel(qs(comparisonLegend()), this);
    legend->setWordWrap(true);
    layout->addWidget(legend);

    auto* buttons = new QHBoxLayout;
    auto* csv = button(this, "B_EksportCSV", QStringLiteral("Eksportuj CSV"), {});
    auto* png = button(this, "B_ZapiszRysunekPNG", QStringLiteral("Zapisz rysunek PNG"), {});
    auto* close = button(this, "B_ZamknijPorownanie", QStringLiteral("Zamknij"), {});
    connect(csv, &QPushButton::clicked, this, &VariantsWindow::exportCsv);
    connect(png, &QPushButton::clicked, this, &VariantsWindow::savePng);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(csv);
    buttons->addWidget(png);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // This has to stay last, because the refill touches the list, the table, the picture, the hint
    // and the buttons. It also calls listChanged_ before the constructor returns, so that callback
    // cannot count on its owner already holding a pointer to this window.
    recompute();
}

void VariantsWindow::recompute() {
    updateStarted();
    // The comparison comes before the fills: fillTable() and the picture's callback read
    // comparison_, and its count of variants decides below whether the hint or the table is shown.
    comparison_ = compareVariants(app_.variants.variants, app_.fmt);
    fillList();
    fillTable();
    axes_->update();
    const bool any = !comparison_.variants.empty();
    emptyHint_->setVisible(!any);
    table_->parentWidget()->setVisible(any); // the splitter with the table and the picture
    updateButtons();
    if (listChanged_) listChanged_();
}

// Rebuilds the items from the variants. The items already belong to the list when their flags,
// colour and tooltip are set, so each of these can emit itemChanged. filling_ makes itemRenamed()
// ignore that; otherwise a refill would queue renames, each rename would recompute, and that would
// refill the list again without end.
void VariantsWindow::fillList() {
    filling_ = true;
    // Read before clear(), which drops the current row.
    const int row = list_->currentRow();
    list_->clear();
    const auto& variants = app_.variants.variants;
    for (size_t i = 0; i < variants.size(); ++i) {
        auto* item = new QListWidgetItem(qs(variants[i].name), list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // The colour follows the position in the list, not the variant itself, so moving a variant
        // changes its colour. The table headers use the same index and stay matched.
        item->setForeground(chartColor(variantColor(i)));
        item->setToolTip(variants[i].file.empty()
                             ? QStringLiteral("Dane z okna programu")
                             : QStringLiteral("Projekt: ") + qs(variants[i].file));
    }
    // Keeps the old row where it still exists. Row 4 in a list that now has three items becomes
    // row 2, and an empty list gives -1, meaning no selection.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    filling_ = false;
}

// Lays the comparison out as one row per entry, with a heading row wherever the group name
// changes. tableRow() repeats this counting, so a change to where headings go must be made in both
// places.
void VariantsWindow::fillTable() {
    const size_t n = comparison_.variants.size();
    // clear() leaves the spans of the last filling's group headings, which would hide values.
    table_->clear();
    table_->clearSpans();
    table_->setColumnCount(static_cast<int>(n) + 1);
    QStringList headers{QStringLiteral("Wielkość")};
    for (const Variant& v : comparison_.variants)
        headers << qs(v.name);
    table_->setHorizontalHeaderLabels(headers);
    // Runs after the labels are set, since clear() removed the header items and setting the labels
    // creates them again. Column 0 holds the captions, hence the shift by one.
    for (size_t i = 0; i < n; ++i)
        if (QTableWidgetItem* h = table_->horizontalHeaderItem(static_cast<int>(i) + 1))
            h->setForeground(chartColor(variantColor(i)));

    // A first pass counts the rows, because the table needs its size before cells are set. Two
    // entries in group A and one in group B give 3 entries plus 2 headings, so 5 rows. An entry
    // whose group is empty gets no heading if it comes first, as group starts empty too.
    int rows = 0;
    std::string group;
    for (const ComparisonRow& row : comparison_.rows) {
        if (row.group != group) ++rows;
        group = row.group;
        ++rows;
    }
    table_->setRowCount(rows);
    // Starts the second pass from the same state as the first, so that both find the same headings
    // and r stays within the row count.
    group.clear();
    int r = 0;
    QFont bold = table_->font();
    bold.setBold(true);
    for (const ComparisonRow& row : comparison_.rows) {
        if (row.group != group) {
            group = row.group;
            auto* heading = new QTableWidgetItem(qs(group));
            heading->setFont(bold);
            heading->setBackground(chartColor(chart::kGroupFill));
            table_->setItem(r, 0, heading);
            // The heading stretches over the caption column and all the variant columns.
            table_->setSpan(r, 0, 1, static_cast<int>(n) + 1);
            ++r;
        }
        QString caption = qs(row.name);
        // Name "L" with unit "m" becomes "L [m]"; an empty unit or "-" leaves the name alone.
        if (!row.unit.empty() && row.unit != "-")
            caption += QStringLiteral(" [%1]").arg(qs(row.unit));
        auto* name = new QTableWidgetItem(
            (row.differs ? QStringLiteral("≠ ") : QStringLiteral("   ")) + caption);
        // The whole caption first: a narrow first column cuts a long one off.
        QString tip = caption + QStringLiteral("\n") +
                      (row.differs ? QStringLiteral("Wartości różnią się między wariantami.")
                                   : QStringLiteral("Wartości jednakowe we wszystkich wariantach."));
        if (!betterRule(row).empty()) tip += QStringLiteral("\n") + qs(betterRule(row));
        name->setToolTip(tip);
        if (row.differs) name->setForeground(chartColor(chart::kDiffersInk));
        table_->setItem(r, 0, name);
        for (size_t i = 0; i < n; ++i) {
            // outcomes and row.texts are both indexed by the variant's position, so each needs at
            // least n entries.
            const VariantOutcome& o = comparison_.outcomes[i];
            auto* item = new QTableWidgetItem(qs(row.texts[i]));
            item->setTextAlignment((row.numeric ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            // The cases exclude each other and the first match wins: a cell marked as best gets
            // neither a verdict colour nor the note about a stopped calculation.
            if (row.best == static_cast<int>(i)) {
                item->setFont(bold);
                item->setBackground(chartColor(chart::kBestCell));
                item->setToolTip(QStringLiteral("Wartość najkorzystniejsza. ") +
                                 qs(betterRule(row)));
            } else if (row.key == "stan_trajektorii" || row.key == "stan_naprezen") {
                // The two verdict rows are recognised by their keys, so those strings must match
                // the keys the comparison gives its rows. A stopped or impossible variant gets the
                // neutral colour whatever its pass flag says; only the others are coloured by pass
                // or fail.
                const bool passes = row.key == "stan_trajektorii" ? o.verdicts.trajectoryPasses
                                                                  : o.verdicts.stressesPass;
                item->setBackground(chartColor(o.stopped || o.verdicts.impossible
                                                   ? chart::kNoVerdictCell
                                               : passes ? chart::kPassCell
                                                        : chart::kFailCell));
                item->setToolTip(qs(row.texts[i]));
            } else if (o.stopped && row.numeric) {
                // Reading the reason is valid here because the condition has just checked that
                // stopped holds one.
                item->setToolTip(QStringLiteral("Obliczenia przerwane: ") + qs(*o.stopped));
            }
            table_->setItem(r, static_cast<int>(i) + 1, item);
        }
        ++r;
    }
    // Widths come before heights: the cells wrap their text, so the height of a row depends on the
    // final column widths. The caption column fits its content up to 420 px, so a 600 px caption
    // is wrapped at 420.
    table_->resizeColumnToContents(0);
    table_->setColumnWidth(0, std::min(table_->columnWidth(0), 420));
    for (size_t i = 0; i < n; ++i)
        table_->setColumnWidth(static_cast<int>(i) + 1, 170);
    table_->resizeRowsToContents();
}

// Finds a row by walking the entries with the same heading rule as fillTable(). With k1 and k2 in
// group A and k3 in group B, the headings take rows 0 and 3, so k1 is at 1, k2 at 2 and k3 at 4.
int VariantsWindow::tableRow(const std::string& key) const {
    int r = 0;
    std::string group;
    for (const ComparisonRow& row : comparison_.rows) {
        if (row.group != group) ++r;
        group = row.group;
        if (row.key == key) return r;
        ++r;
    }
    return -1;
}

void VariantsWindow::selectRow(int index) {
    list_->setCurrentRow(index);
    // Called directly as well, because currentRowChanged is not emitted when the index stays the
    // same, although the number of items may have changed.
    updateButtons();
}

// Sets the buttons from the current row and the item count; without a selection the row is -1 and
// all five are off. In a list of three, row 0 can only go down and row 2 only up, since 2 + 1 is
// not below 3. A single variant can go neither way.
void VariantsWindow::updateButtons() {
    const int row = list_->currentRow();
    const int count = list_->count();
    remove_->setEnabled(row >= 0);
    rename_->setEnabled(row >= 0);
    restore_->setEnabled(row >= 0);
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row + 1 < count);
}

void VariantsWindow::addCurrent() {
    // A copy of the window's state with what its widgets hold now.
    App copy;
    copyState(copy);
    // The default name is worked out before the list grows, so the new variant does not count
    // itself.
    app_.variants.variants.push_back(variantFromWindow(copy, app_.variants.nextDefaultName()));
    recompute();
    selectRow(list_->count() - 1);
    // The item to edit exists only after the refill. What the user types then comes back through
    // itemRenamed().
    list_->editItem(list_->item(list_->count() - 1));
}

// Variants are appended in the order of the paths. Errors are gathered and shown as one message, a
// line per failed file, after the window already shows the variants that could be read.
void VariantsWindow::addFiles(const QStringList& paths) {
    QStringList failed;
    for (const QString& path : paths) {
        std::string error;
        std::optional<Variant> v = variantFromFile(path.toStdString(), &error);
        if (v)
            app_.variants.variants.push_back(std::move(*v));
        else
            failed << qs(error);
    }
    recompute();
    selectRow(list_->count() - 1);
    if (!failed.isEmpty()) app_.dialogs->message(failed.join(QStringLiteral("\n")).toStdString());
}

void VariantsWindow::removeSelected() {
    const int row = list_->currentRow();
    auto& variants = app_.variants.variants;
    // With nothing selected the row is -1, and erasing at that position would be undefined
    // behaviour.
    if (row < 0 || row >= static_cast<int>(variants.size())) return;
    variants.erase(variants.begin() + row);
    recompute();
    // The selection stays at the same index, so it falls on the variant that followed. Removing
    // row 2 of three selects row 1, and removing the only variant gives -1.
    selectRow(std::min(row, list_->count() - 1));
}

// Swaps the variant with the one `by` places away, which for the two buttons is its neighbour.
// Moving row 0 up gives a target of -1 and changes nothing. The selection follows the moved
// variant, so repeated clicks carry it further.
void VariantsWindow::moveSelected(int by) {
    const int row = list_->currentRow();
    auto& variants = app_.variants.variants;
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(variants.size())) return;
    std::swap(variants[row], variants[to]);
    recompute();
    selectRow(to);
}

void VariantsWindow::renameVariant(int index, const QString& name) {
    auto& variants = app_.variants.variants;
    if (index < 0 || index >= static_cast<int>(variants.size())) return;
    // Strips the outer whitespace and reduces inner runs to one space, so "  a   b " becomes "a
    // b".
    const QString trimmed = name.simplified();
    if (!trimmed.isEmpty()) variants[index].name = trimmed.toStdString();
    // Runs for a blank name as well: the variant keeps its old name, and the refill puts that back
    // in place of the blank text in the list.
    recompute();
    selectRow(index);
}

// Takes the index and the text by value because the rename refills the list, which deletes this
// item. The call is queued, so the list may have changed by the time it runs; renameVariant()
// checks the index again for that reason.
void VariantsWindow::itemRenamed(QListWidgetItem* item) {
    if (filling_) return;
    const int index = list_->row(item);
    // Later, once the list's editor has let go of the item.
    QMetaObject::invokeMethod(
        this, [this, index, text = item->text()] { renameVariant(index, text); },
        Qt::QueuedConnection);
}

void VariantsWindow::restoreSelected() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(app_.variants.variants.size())) return;
    // A copy, not a reference, so that the handler given to run_ does not depend on the list
    // staying as it is.
    const Variant variant = app_.variants.variants[row];
    // As "Otwórz projekt": the question about unsaved changes first, the program's folder made
    // current again after a save.
    const std::string programDir = this->programDir().toStdString();
    run_([this, variant, programDir] { restoreVariant(app_, variant, programDir); });
}

// Writes the comparison as last computed, without computing it again. Cancelling the file dialog
// returns false and writes nothing.
bool VariantsWindow::exportCsv() {
    const std::optional<std::string> name =
        askExportName(*app_.dialogs, "Eksportuj CSV", "Plik CSV (średnik)|*.csv", "csv",
                      "porownanie_wariantow.csv");
    if (!name) return false;
    return writeExport(*app_.dialogs, *name,
                       QByteArray::fromStdString(comparisonCsv(comparison_, regionalCsvFormat())));
}

// Draws the same comparison as the window, but at a fixed size, so the picture does not depend on
// how large the window is. The plot height is passed as it stands, whereas the view on screen
// first takes the legend off the widget's height.
bool VariantsWindow::savePng() {
    const std::optional<std::string> name = askExportName(
        *app_.dialogs, "Zapisz rysunek PNG", "Obraz PNG|*.png", "png", "porownanie_wariantow.png");
    if (!name) return false;
    return writeExportPicture(*app_.dialogs, *name,
                              variantAxesPicture(comparison_, app_.fmt, kPngWidth, kPngPlotHeight),
                              2.0);
}

// Saves the variants themselves, not the computed comparison; opening a set computes the results
// afresh. The chosen file name is also an input to the text that is written.
bool VariantsWindow::saveSet() {
    const std::optional<std::string> name =
        askExportName(*app_.dialogs, "Zapisz zestaw wariantów", kVariantSetFilter,
                      kVariantSetExtension, "warianty.kwz");
    if (!name) return false;
    return writeExport(*app_.dialogs, *name,
                       QByteArray::fromStdString(variantSetText(app_.variants.variants, *name)));
}

bool VariantsWindow::openSet() {
    FileDialogRequest request;
    request.title = "Otwórz zestaw wariantów";
    request.filter = kVariantSetFilter;
    request.defaultExtension = kVariantSetExtension;
    const std::optional<std::string> name = app_.dialogs->openFileName(request);
    if (!name) return false;
    std::string error;
    std::optional<std::vector<Variant>> variants = readVariantSet(*name, &error);
    // Returning here leaves the current list untouched, since it is replaced only after the whole
    // set has been read.
    if (!variants) {
        app_.dialogs->message(error);
        return false;
    }
    app_.variants.variants = std::move(*variants);
    recompute();
    // Selects the first variant, or nothing when the set that was read is empty.
    selectRow(list_->count() > 0 ? 0 : -1);
    return true;
}

} // namespace kretos::gui
