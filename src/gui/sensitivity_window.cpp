/*
 * Recalculates the installation force over a grid of two site parameters and shows it as one or
 * two coloured tables, with a chart under each. Editing a range, picking a parameter or ticking
 * the box schedules an update; recompute() then reads the fields, stores them in app_.sensitivity,
 * calculates on a copy of the state and fills the widgets. result_ is what fillTable(), the chart
 * callbacks and both exports read, so it has to be assigned before any of them runs. While code
 * writes the range fields updatingRanges_ is true, which keeps those writes from being taken for
 * the user's edits.
 */
#include "sensitivity_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas_painter.h"
#include "chart_view.h"
#include "drawing/chart_style.h"
#include "field_keys.h"
#include "input/field_table.h"
#include "math/errors.h"
#include "save_file.h"
#include "sensitivity/sensitivity_pictures.h"

namespace kretos::gui {

namespace {

// fillTable() sets this role on the design point's cell alone. Any other cell returns an empty
// QVariant, which toBool() turns into false, so the delegate draws no frame there.
constexpr int kDesignRole = Qt::UserRole + 1;
constexpr int kChartWidth = 800, kChartHeight = 480; // px of the PNG's chart, at scale 2

// Frames the design point's cell with a thick line.
class DesignFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paints first because its background would otherwise cover the frame. The
    // painter is shared by the cells of the view, hence save() and restore() around the changed
    // pen and brush.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kDesignRole).toBool()) return;
        painter->save();
        painter->setPen(QPen(Qt::black, 3));
        painter->setBrush(Qt::NoBrush);
        // Keeps the 3 px line inside the cell, so a neighbour painted later cannot cut it. For a
        // cell 100 px wide starting at 0 the outline runs from 1 to 98, and the pen, one pixel to
        // either side, covers 0 to 99.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The range fields take what the program's numeric fields take: digits, one decimal
// separator (a comma or a point typed becomes the regional one), no minus.
const FieldRule kRangeField{"",     "", nullptr, "", nullptr, 2, nullptr, false, ExitKind::ExitStep,
                            nullptr};

// The charts one under another on white, with a margin all round so that the title and the
// legend keep off the picture's edge.
Canvas exportedCharts(const SensitivityResult& result, const FormatSettings& fmt) {
    constexpr int kMargin = 16;
    // At least one chart's height, so a result without tables still gives a picture with room for
    // chart 0.
    const size_t charts = std::max<size_t>(result.tables.size(), 1);
    Canvas c;
    // One chart gives 800 + 32 by 480 + 32, that is 832 by 512; two give 832 by 992. The second
    // chart then starts at y = 16 + 480 = 496.
    c.reset(kChartWidth + 2 * kMargin, static_cast<int>(charts) * kChartHeight + 2 * kMargin);
    c.brushColor(chart::kPaper);
    c.fillRect(0, 0, c.width, c.height);
    for (size_t i = 0; i < charts; ++i)
        c.append(sensitivityChart(result, i, fmt, kChartWidth, kChartHeight), kMargin,
                 kMargin + static_cast<int>(i) * kChartHeight);
    return c;
}

} // namespace

// Creates the widgets with their signals already connected, and only then puts the stored settings
// into them. That order is why the first filling at the end needs updatingRanges_, and why the
// closing recompute() is called directly.
SensitivityWindow::SensitivityWindow(App& app, std::function<void(WindowState&)> inputs,
                                     QWidget* parent)
    : AnalysisWindow(app, std::move(inputs), "SensitivityWindow",
                     QStringLiteral("Analiza wrażliwości siły instalacyjnej"), parent) {
    resize(1100, 820);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("Parametr"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("od"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("do"), this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("krok"), this), 0, 4);
    rows_ = buildRangeRow(QStringLiteral("Wiersze tabeli (oś wykresu):"), "Wiersze", 1, grid);
    columns_ = buildRangeRow(QStringLiteral("Kolumny tabeli (linie wykresu):"), "Kolumny", 2, grid);
    grid->setColumnStretch(5, 1);
    other_ = new QCheckBox(
        QStringLiteral("Obok tabela dla drugiego wariantu balastowania (z balastem i bez)"), this);
    other_->setObjectName(QStringLiteral("CB_DrugiBalast"));
    grid->addWidget(other_, 3, 0, 1, 5);
    // This handler does not look at updatingRanges_. The setChecked() at the end of the
    // constructor comes through here when the stored choice is true, and merely writes the same
    // value back.
    connect(other_, &QCheckBox::toggled, this, [this](bool on) {
        app_.sensitivity.otherBallast = on;
        scheduleUpdate();
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("L_WrazliwoscStan"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* tables = new QHBoxLayout;
    QFont boldFont = font();
    boldFont.setBold(true);
    // Measured with the bold font because the design point's cell is bold and needs the most room.
    // A line spacing of 16 px gives 3 * 16 + 8 = 56 px.
    const int rowHeight = 3 * QFontMetrics(boldFont).lineSpacing() + 8;
    auto* charts = new QHBoxLayout;
    // The index i ties together caption, table and chart, and is also the index into
    // result_.tables: 0 for the window's own ballast choice, 1 for the other.
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout;
        captions_[i] = new QLabel(this);
        QFont bold = captions_[i]->font();
        bold.setBold(true);
        captions_[i]->setFont(bold);
        tables_[i] = new QTableWidget(this);
        tables_[i]->setObjectName(i == 0 ? QStringLiteral("TabelaWrazliwosci")
                                         : QStringLiteral("TabelaWrazliwosciDrugiBalast"));
        tables_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A view does not take ownership of its delegate, so the table is made its parent and
        // deletes it.
        tables_[i]->setItemDelegate(new DesignFrameDelegate(tables_[i]));
        tables_[i]->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Every row of both tables one height: the three lines of a cell (a bold one included).
        tables_[i]->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tables_[i]->verticalHeader()->setDefaultSectionSize(rowHeight);
        column->addWidget(captions_[i]);
        column->addWidget(tables_[i]);
        tables->addLayout(column);
        // The callback holds no data of its own: it reads result_ and the number format whenever
        // it is called. A new result therefore shows only after update(), which recompute() calls
        // for both charts.
        charts_[i] = new ChartView(
            [this, i](int width, int height) {
                return sensitivityChart(result_, static_cast<size_t>(i), app_.fmt, width, height);
            },
            QSize(360, 260), this);
        charts->addWidget(charts_[i]);
    }
    layout->addLayout(tables, 3);
    layout->addLayout(charts, 2);

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton(QStringLiteral("Eksportuj CSV"), this);
    csv->setObjectName(QStringLiteral("B_EksportCSV"));
    auto* png = new QPushButton(QStringLiteral("Zapisz wykres PNG"), this);
    png->setObjectName(QStringLiteral("B_ZapiszWykresPNG"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("B_ZamknijWrazliwosc"));
    connect(csv, &QPushButton::clicked, this, &SensitivityWindow::exportCsv);
    connect(png, &QPushButton::clicked, this, &SensitivityWindow::savePng);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(csv);
    buttons->addWidget(png);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Without the flag, setCurrentIndex() would enter parameterPicked(), which replaces the stored
    // range with the default one, and each setText() would schedule another update.
    updatingRanges_ = true;
    showRange(rows_, app_.sensitivity.rows);
    showRange(columns_, app_.sensitivity.columns);
    other_->setChecked(app_.sensitivity.otherBallast);
    updatingRanges_ = false;
    recompute();
}

// Builds one line of the range grid and returns its widgets, which the window owns as their
// parent. `name` goes into the object names: "Wiersze" gives CB_WierszeParametr, LE_WierszeOd,
// LE_WierszeDo and LE_WierszeKrok.
SensitivityWindow::RangeRow SensitivityWindow::buildRangeRow(const QString& caption,
                                                             const char* name, int row,
                                                             QGridLayout* grid) {
    RangeRow r;
    grid->addWidget(new QLabel(caption, this), row, 0);
    r.parameter = new QComboBox(this);
    r.parameter->setObjectName(QStringLiteral("CB_%1Parametr").arg(QLatin1String(name)));
    // The position in the list is cast to SensitivityParameter and back, so the captions have to
    // come in the order of that enum. They are added before the signal is connected because the
    // first item added to an empty combo box becomes current and would emit it.
    for (const SensitivityParameterInfo& info : sensitivityParameters())
        r.parameter->addItem(QString::fromUtf8(info.caption));
    grid->addWidget(r.parameter, row, 1);
    // Grid row 1 stands for the table's rows and any other for its columns. Moving the lines in
    // the grid means changing this test as well.
    const bool rows = row == 1;
    connect(r.parameter, &QComboBox::currentIndexChanged, this,
            [this, rows] { parameterPicked(rows); });
    // The loop fills the struct through these pointers, so their order has to match the suffixes
    // below and the headings "od", "do", "krok" in grid columns 2 to 4.
    QLineEdit** edits[] = {&r.from, &r.to, &r.step};
    const char* suffix[] = {"Od", "Do", "Krok"};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(
            QStringLiteral("LE_%1%2").arg(QLatin1String(name), QLatin1String(suffix[i])));
        e->setMaximumWidth(90);
        e->installEventFilter(this);
        // textChanged is also emitted for setText(), unlike textEdited, so the flag has to tell
        // typing from showRange().
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!updatingRanges_) scheduleUpdate();
        });
        grid->addWidget(e, row, 2 + i);
        *edits[i] = e;
    }
    return r;
}

// Callers raise updatingRanges_ around this, since each of the four calls can emit a change
// signal.
void SensitivityWindow::showRange(RangeRow& row, const SensitivityRange& range) {
    row.parameter->setCurrentIndex(static_cast<int>(range.parameter));
    row.from->setText(qs(formatParameterValue(range.from, app_.fmt)));
    row.to->setText(qs(formatParameterValue(range.to, app_.fmt)));
    row.step->setText(qs(formatParameterValue(range.step, app_.fmt)));
}

// A parameter picked for the rows or the columns takes its starting range; picked where the
// other axis has it, the two axes swap parameters.
void SensitivityWindow::parameterPicked(bool rows) {
    // Also stops recursion: showRange() below sets combo boxes, whose signal leads back here.
    if (updatingRanges_) return;
    RangeRow& mine = rows ? rows_ : columns_;
    RangeRow& theirs = rows ? columns_ : rows_;
    SensitivityRange& myRange = rows ? app_.sensitivity.rows : app_.sensitivity.columns;
    SensitivityRange& theirRange = rows ? app_.sensitivity.columns : app_.sensitivity.rows;
    const auto picked = static_cast<SensitivityParameter>(mine.parameter->currentIndex());
    updatingRanges_ = true;
    // The swap exchanges the stored ranges, not the field texts, and both lines are then rewritten
    // from them. With parameter A on the rows and B on the columns, picking B for the rows gives
    // the rows B's range and the columns A's, so the two axes do not end up with the same
    // parameter.
    if (picked == theirRange.parameter) {
        std::swap(myRange, theirRange);
        showRange(theirs, theirRange);
    } else {
        myRange = defaultRange(picked);
    }
    showRange(mine, myRange);
    updatingRanges_ = false;
    scheduleUpdate();
}

// Installed on the six range fields. Key presses in them go to the shared field filter; other
// events take the base class's way. The callback ignores its argument and moves the focus on to
// the next widget.
bool SensitivityWindow::eventFilter(QObject* watched, QEvent* e) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    return filterFieldKey(edit, static_cast<QKeyEvent*>(e), kRangeField, app_.fmt,
                          [this](const char*) { focusNextChild(); });
}

// Stops at the first field that does not read, writes the reason to the status line and returns
// false. By then `settings` may be partly filled, which is why recompute() hands in a copy and
// stores it only on success.
bool SensitivityWindow::readRanges(SensitivitySettings& settings) {
    const struct {
        RangeRow* row;
        SensitivityRange* range;
    } axes[] = {{&rows_, &settings.rows}, {&columns_, &settings.columns}};
    for (const auto& axis : axes) {
        axis.range->parameter =
            static_cast<SensitivityParameter>(axis.row->parameter->currentIndex());
        const struct {
            QLineEdit* edit;
            double* value;
            const char* column;
        } values[] = {{axis.row->from, &axis.range->from, "od"},
                      {axis.row->to, &axis.range->to, "do"},
                      {axis.row->step, &axis.range->step, "krok"}};
        // A message names the parameter, as the range's other messages do.
        const QString name = QString::fromUtf8(parameterInfo(axis.range->parameter).caption);
        for (const auto& v : values) {
            const QString text = v.edit->text().trimmed();
            if (text.isEmpty()) {
                status_->setText(QStringLiteral("Zakres parametru \"%1\": pole \"%2\" jest puste.")
                                     .arg(name, QLatin1String(v.column)));
                return false;
            }
            // A range needs digits: a lone separator is no value here.
            bool read = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
            // parseNumber() reports bad text by throwing. The exception is caught here so that a
            // half-typed number becomes the same status message as text without digits, instead of
            // leaving the update.
            try {
                if (read) *v.value = parseNumber(text.toStdString(), app_.fmt);
            } catch (const KretosError&) {
                read = false;
            }
            if (!read) {
                status_->setText(QStringLiteral("Zakres parametru \"%1\": \"%2\" nie jest liczbą.")
                                     .arg(name, text));
                return false;
            }
        }
    }
    return true;
}

void SensitivityWindow::recompute() {
    updateStarted();
    SensitivitySettings settings = app_.sensitivity;
    settings.otherBallast = other_->isChecked();
    // Set to red before the fields are read, because readRanges() writes its message into this
    // label. The colour is taken off again only after a calculation without an error.
    status_->setStyleSheet(QStringLiteral("color: #a00000;"));
    // A field that does not read ends the update here: the stored settings, result_ and the tables
    // stay as the last readable ranges left them.
    if (!readRanges(settings)) return;
    // Kept while the program runs, for the next opening and for the report.
    app_.sensitivity = settings;

    // A copy of the window's state with what its widgets hold now.
    App copy;
    // The calculation works on `copy`, so the varied parameters never reach the main window's
    // values.
    copyState(copy);
    result_ = computeSensitivity(copy, settings);

    if (!result_.error.empty()) {
        status_->setText(qs(result_.error));
    } else {
        status_->setStyleSheet(QString());
        status_->setText(qs(designPointLine(result_, app_.fmt, DesignLineFor::Window)));
    }
    // Both sets of widgets exist all the time; those without a table in the result are hidden and
    // emptied. clear() removes items and headers but keeps the dimensions, so the counts are set
    // to zero separately.
    for (int i = 0; i < 2; ++i) {
        const bool shown = static_cast<size_t>(i) < result_.tables.size();
        captions_[i]->setVisible(shown);
        tables_[i]->setVisible(shown);
        charts_[i]->setVisible(shown);
        if (shown) {
            captions_[i]->setText(qs(ballastCaption(result_.tables[i].ballast)));
            fillTable(static_cast<size_t>(i));
        } else {
            tables_[i]->clear();
            tables_[i]->setRowCount(0);
            tables_[i]->setColumnCount(0);
        }
        charts_[i]->update();
    }
    // With no table at all the first set stays visible, though empty, so that the window keeps its
    // layout under the error message.
    if (result_.tables.empty()) {
        captions_[0]->setVisible(true);
        tables_[0]->setVisible(true);
        charts_[0]->setVisible(true);
    }
}

// Rebuilds one table from result_. The index has to be below result_.tables.size(), which
// recompute() checks before the call.
void SensitivityWindow::fillTable(size_t index) {
    QTableWidget* table = tables_[index];
    const SensitivityTable& data = result_.tables[index];
    const int rows = static_cast<int>(result_.rowValues.size());
    const int columns = static_cast<int>(result_.columnValues.size());
    table->clear();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    QStringList rowNames, columnNames;
    for (double v : result_.rowValues)
        rowNames << qs(formatParameterValue(v, app_.fmt));
    for (double v : result_.columnValues)
        columnNames << qs(formatParameterValue(v, app_.fmt));
    // Labels go only to rows and columns that exist, so they follow setRowCount() and
    // setColumnCount().
    table->setVerticalHeaderLabels(rowNames);
    table->setHorizontalHeaderLabels(columnNames);
    table->setToolTip(
        QStringLiteral("Wiersze: %1; kolumny: %2")
            .arg(QString::fromUtf8(parameterInfo(result_.settings.rows.parameter).caption),
                 QString::fromUtf8(parameterInfo(result_.settings.columns.parameter).caption)));
    // The design point is calculated with the window's own ballast choice, so the table for the
    // other variant gets no framed cell even where the row and column match.
    const bool mine = result_.isOwnBallast(index);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const SensitivityCell& cell = data.at(r, c, columns);
            const CellTexts t = cellTexts(cell, app_.fmt);
            QString text;
            QString tip;
            // A known force gives three lines: force, share of DSC, verdict. Otherwise the cell
            // holds the verdict alone and the tip says why the calculation stopped.
            if (t.forceKnown) {
                text = qs(t.force) + QStringLiteral(" kN\n") +
                       qs(t.shareKnown ? t.share + " DSC" : t.share) + QStringLiteral("\n");
                // All five texts go in with a single arg() call. Chained calls would treat a "%"
                // followed by a digit inside a status text as another placeholder.
                tip = QStringLiteral(
                          "Tf = %1 kN, DSC = %2 kN\nKryterium naprężeń łączonych: %3\n%4\n%5")
                          .arg(qs(t.force), qs(formatNumber(cell.DSC, 2, app_.fmt)),
                               cell.stressKnown() ? qs(formatNumber(cell.combined, 4, app_.fmt))
                                                  : QStringLiteral("-"),
                               qs(cell.trajectoryStatus),
                               qs(cell.stressKnown() ? cell.stressStatus : cell.stopMessage));
            } else {
                tip = QStringLiteral("Obliczenia przerwane: ") + qs(cell.stopMessage);
            }
            text += qs(t.verdict);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            const Rgb color = markColor(cell.mark);
            item->setBackground(QColor(color.r, color.g, color.b));
            // The background comes from the verdict's mark and not from the desktop theme, so the
            // text colour is fixed too; a theme's light text could vanish on it.
            item->setForeground(Qt::black);
            item->setToolTip(tip);
            if (mine && r == result_.currentRowIndex && c == result_.currentColumnIndex) {
                item->setData(kDesignRole, true);
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            table->setItem(r, c, item);
        }
    }
}

// Answers by the result and not by visibility: after an error the first table widget is still
// visible, yet this returns nullptr for it because result_.tables is empty.
QTableWidget* SensitivityWindow::table(int index) const {
    if (index < 0 || index > 1 || static_cast<size_t>(index) >= result_.tables.size())
        return nullptr;
    return tables_[index];
}

std::optional<std::string> SensitivityWindow::exportName(const char* title, const char* filter,
                                                         const char* extension) {
    recompute();
    if (!result_.error.empty()) {
        app_.dialogs->message(result_.error);
        return std::nullopt;
    }
    return askExportName(*app_.dialogs, title, filter, extension,
                         std::string("analiza_wrazliwosci.") + extension);
}

// An empty name means that there is nothing to write, so the method returns false without a
// further message. The CSV takes its separators from regionalCsvFormat(), not from the window's
// app_.fmt.
bool SensitivityWindow::exportCsv() {
    const std::optional<std::string> name =
        exportName("Eksportuj CSV", "Plik CSV (średnik)|*.csv", "csv");
    if (!name) return false;
    return writeExport(*app_.dialogs, *name,
                       QByteArray::fromStdString(sensitivityCsv(result_, regionalCsvFormat())));
}

bool SensitivityWindow::savePng() {
    const std::optional<std::string> name =
        exportName("Zapisz wykres PNG", "Obraz PNG|*.png", "png");
    if (!name) return false;
    return writeExportPicture(*app_.dialogs, *name, exportedCharts(result_, app_.fmt), 2.0);
}

} // namespace kretos::gui
