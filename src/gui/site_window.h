#pragma once
// "Profil terenu i przykrycie": a window beside Form1 for the crossing's site: the entry
// elevation, the surveyed ground, the water level and the cover required over stretches of the
// bore, with the profile drawn to scale, a probe, and the cover check. It follows the main
// window's inputs as they are typed (on a copy of the state).
//
// The tables are a draft: the project takes them only on "Zastosuj", and only when every cell
// reads; a bad cell, two points at one station or too many points are said in red and change
// nothing. "Przywróć" puts the project's data back into the tables. A draft not yet applied is
// an unsaved change of the project (ProjectDraft): the title shows "*", the question before the
// project is set aside covers it, opening another project drops it, and closing this window
// asks whether to apply it.
#include "analysis_window.h"
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "site/cover_check.h"
#include "site/site_data.h"
#include "site/site_picture.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;

namespace kretos::gui {

class SitePictureView;

class SiteWindow : public AnalysisWindow, public ProjectDraft {
    Q_OBJECT
public:
    // `inputs` puts what the main window's widgets hold into a copy of its state; `changed` is
    // called when the project's site data or the draft changes (the title then shows it).
    SiteWindow(App& app, std::function<void(WindowState&)> inputs, std::function<void()> changed,
               QWidget* parent = nullptr);
    ~SiteWindow() override;

    // Reloads the tables when the project's data changed under an untouched draft (a project
    // opened), then the picture and the check.
    void recompute() override;

    // "Zastosuj": the draft into the project; false (and a message) when it does not read.
    bool apply() override;
    // "Przywróć": the project's data back into the tables.
    void revert();
    // The draft as a change of the project not yet taken in.
    bool pending() const override { return dirty_; }
    void drop() override { revert(); }
    // "Wklej" with the given text (the clipboard's for the button); false when refused.
    bool pasteRows(const std::string& text);
    // "Wczytaj CSV..." of the given file (the dialog's for the button).
    bool loadCsv(const std::string& path);
    void setProbe(double station);

    // The draft as read from the widgets; nullopt with the reason in `error`.
    std::optional<SiteProfile> draft(std::string* error = nullptr, std::string* note = nullptr);
    const CoverReport& report() const { return report_; }
    const Canvas& picture() const;
    // The horizontal scale the picture is drawn at, as n of 1 : n on this screen.
    double paintedScale() const;
    // The picture's widget inside its scroll area.
    QWidget* pictureView() const;
    QLabel* statusLabel() const { return status_; }
    QLabel* resultsLabel() const { return results_; }
    QLabel* probeLabel() const { return probe_; }
    QTableWidget* surveyTable() const { return survey_; }
    QTableWidget* requiredTable() const { return required_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void load(const SiteProfile& site);
    void edited();
    void addSurveyRows(const std::vector<SurveyPoint>& points, bool replace);
    void sortSurvey();
    void showResults(const SiteProfile& site, const std::string& error, const std::string& note);
    SitePictureScale pictureScale() const;
    QString cellText(double v) const;
    void updateProbeLabel();
    std::string num(double v, int decimals) const;
    std::string stretch(double from, double to) const;

    std::function<void()> changed_;
    QLineEdit* entry_ = nullptr;
    QLineEdit* water_ = nullptr;
    QTableWidget* survey_ = nullptr;
    QTableWidget* required_ = nullptr;
    QComboBox* scale_ = nullptr;
    QComboBox* exaggeration_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    SitePictureView* view_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* probe_ = nullptr;
    QLabel* results_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* applyButton_ = nullptr;

    SiteProfile loaded_; // what the tables were last filled from
    bool dirty_ = false; // the draft differs from what was loaded
    bool filling_ = false;
    CoverReport report_;
    DesignAxis axis_;
    SiteProfile shown_; // the data of the picture and results
    double probeStation_ = 0;
    double outer_ = 0; // the pipe's outer diameter, m
};

} // namespace kretos::gui
