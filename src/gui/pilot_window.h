#pragma once
// "Pilot: plan i kontrola": a window beside Form1 with two tabs. "Plan" gives the drilling
// crew the design axis rod by rod; "Kontrola wykonania" takes the steering tool's survey and
// checks the hole as drilled. Both follow the main window's inputs live, on a copy of the
// state; the rod length, the tolerance and the survey are the project's (App::pilot).
#include "analysis_window.h"
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "pilot/pilot.h"
#include "pilot/survey_text.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace kretos::gui {

class ChartView;

class PilotWindow : public AnalysisWindow {
    Q_OBJECT
public:
    // `inputs` puts what the main window's widgets hold into a copy of its state; `edited` is
    // called whenever the user changes the project's pilot data (the project then has unsaved
    // changes).
    PilotWindow(App& app, std::function<void(WindowState&)> inputs, std::function<void()> edited,
                QWidget* parent = nullptr);

    void recompute() override;
    const PilotResult& result() const { return result_; }
    QTabWidget* tabs() const { return tabs_; }

    // "Wklej": the survey from the clipboard's text. "Wczytaj CSV...": from a file. A survey
    // that cannot be used is refused with a message and changes nothing. True when taken.
    bool pasteSurvey();
    bool loadSurveyCsv();
    bool takeSurveyText(const std::string& utf8, const std::string& source);
    // The exports; true when a file was written.
    bool exportPlanCsv();
    bool exportCheckCsv();
    bool savePicturePng();

private:
    void readSettings();
    void fillPlan();
    void fillCheck();
    void changed();
    bool takeSurvey(const SurveyText& text, const std::string& source);
    std::optional<std::string> exportName(const char* title, const char* filter,
                                          const char* extension, const char* name);

    std::function<void()> edited_;
    PilotResult result_;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* rodLength_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QLabel* planStatus_ = nullptr;
    QLabel* checkStatus_ = nullptr;
    QTableWidget* plan_ = nullptr;
    QTableWidget* survey_ = nullptr;
    QTableWidget* check_ = nullptr;
    ChartView* picture_ = nullptr;
};

} // namespace kretos::gui
