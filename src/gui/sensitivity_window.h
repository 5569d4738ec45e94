#pragma once
// "Analiza wrażliwości siły instalacyjnej": a window beside Form1 that shows how the pull-back
// force and the verdicts move with two of the uncertain site parameters. It recomputes on every
// change of the main window's inputs or of its ranges, on a copy of the state; the main window
// and the program-wide values stay as they are.
#include "analysis_window.h"
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "sensitivity/sensitivity.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kretos::gui {

class ChartView;

class SensitivityWindow : public AnalysisWindow {
    Q_OBJECT
public:
    // `inputs` puts what the main window's widgets hold (texts, choices) into a copy of its
    // state, so the analysis follows a field being typed before its exit runs.
    SensitivityWindow(App& app, std::function<void(WindowState&)> inputs,
                      QWidget* parent = nullptr);

    void recompute() override;
    const SensitivityResult& result() const { return result_; }
    // The table of the window's ballast (0) or of the other one (1); nullptr when not shown.
    QTableWidget* table(int index) const;
    QLabel* statusLabel() const { return status_; }

    // "Eksportuj CSV" and "Zapisz wykres PNG": the file name from the program's dialogs, then
    // written through a temporary file; a message through the dialogs when it fails. True when
    // a file was written.
    bool exportCsv();
    bool savePng();

private:
    // The current table recomputed, then the file name the user picks for an export (proposing
    // "analiza_wrazliwosci.<extension>"); nothing when the ranges are wrong (said in a message)
    // or the dialog is cancelled.
    std::optional<std::string> exportName(const char* title, const char* filter,
                                          const char* extension);
    struct RangeRow {
        QComboBox* parameter;
        QLineEdit* from;
        QLineEdit* to;
        QLineEdit* step;
    };
    RangeRow buildRangeRow(const QString& caption, const char* name, int row, QGridLayout* grid);
    void showRange(RangeRow& row, const SensitivityRange& range);
    void parameterPicked(bool rows);
    bool readRanges(SensitivitySettings& settings);
    void fillTable(size_t index);
    bool eventFilter(QObject* watched, QEvent* e) override;

    SensitivityResult result_;
    RangeRow rows_{}, columns_{};
    QCheckBox* other_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* captions_[2] = {nullptr, nullptr};
    QTableWidget* tables_[2] = {nullptr, nullptr};
    ChartView* charts_[2] = {nullptr, nullptr};
    bool updatingRanges_ = false;
};

} // namespace kretos::gui
