/*
 * Edits the ground survey, water level and cover requirements as a draft and shows how the planned
 * path fits that ground. load() puts a SiteProfile into the widgets, draft() reads and checks
 * them, and recompute() makes the cover report, picture, probe readings and status from the
 * result. This window writes app_.site only in apply(), after the whole draft has read without
 * error. filling_ marks changes made by code, so that they are not taken for edits; dirty_ keeps
 * recompute() from overwriting the user's edits. The probe and the results read axis_, shown_,
 * report_ and outer_, so recompute() sets those first.
 */
#include "site_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas_painter.h"
#include "chart_view.h"
#include "drawing/chart_style.h"
#include "input/number_format.h"
#include "platform/platform.h"
#include "site/site_block.h"
#include "site/site_picture.h"
#include "site/survey_text.h"

namespace kretos::gui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Horizontal scales offered, 1 : n.
constexpr int kScales[] = {250, 500, 1000, 2000, 5000};
constexpr int kExaggerations[] = {1, 2, 5, 10};

} // namespace

// The picture at its own size, of which the scroll area shows a part: only that part is ever
// painted (the display list replayed with a translation into an image of the viewport's size,
// kept while the view stays where it is), and the probe is drawn over it, so moving the probe
// repaints the probe's two lines and never the picture. A click or a drag moves the probe.
class SitePictureView : public QWidget {
public:
    // Without mouse tracking, move events arrive only while a button is held. The opaque attribute
    // tells Qt not to clear the background, since paintEvent() covers the whole requested area
    // with the cached image.
    explicit SitePictureView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Image_Teren"));
        setMouseTracking(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The cache is dropped here explicitly because a new picture of the same size causes no resize
    // event. The probe's overlay is rebuilt as well, since its position depends on the picture's
    // scale.
    void setPicture(SitePicture picture) {
        picture_ = std::move(picture);
        setFixedSize(picture_.canvas.width, picture_.canvas.height);
        cache_ = QImage();
        probeOverlay_ = probe_ ? siteProbeOverlay(picture_, *probe_) : Canvas{};
        update();
    }
    // The old strip has to be taken before probe_ changes. Both strips are then repainted, the
    // first to erase the old line and the second to draw the new one.
    void setProbe(std::optional<double> station) {
        const QRect before = probeRect();
        probe_ = station;
        probeOverlay_ = probe_ ? siteProbeOverlay(picture_, *probe_) : Canvas{};
        update(before);
        update(probeRect());
    }
    const SitePicture& picture() const { return picture_; }
    // Told the station under the mouse on a click or drag; it may be empty. The value is not
    // limited to the route here, SiteWindow::setProbe() does that.
    std::function<void(double)> probed;

protected:
    void paintEvent(QPaintEvent* e) override {
        const QRect wanted = e->rect() & rect();
        // Small repaints, such as the probe's strip, are served from the cache. Only when the
        // wanted area reaches outside the cached part, as after scrolling, is the picture painted
        // again.
        if (cache_.isNull() || !cached_.contains(wanted)) {
            // What the scroll area shows now (and at least what is asked for).
            cached_ = (visibleRegion().boundingRect() | wanted) & rect();
            const qreal ratio = devicePixelRatioF();
            // The image is made in device pixels to stay sharp on scaled screens: a part of 600 by
            // 400 at ratio 1.5 takes 900 by 600.
            cache_ = QImage(cached_.size() * ratio, QImage::Format_RGB32);
            cache_.setDevicePixelRatio(ratio);
            cache_.fill(Qt::white);
            QPainter p(&cache_);
            render::paintCanvas(p, picture_.canvas, -QPointF(cached_.topLeft()));
        }
        QPainter p(this);
        // The target is in widget coordinates, but the source rectangle is in the image's device
        // pixels. With the cache starting at x = 1000, ratio 1.5 and x = 1100 wanted, the source
        // starts at (1100 - 1000) * 1.5 = 150.
        p.drawImage(
            wanted.topLeft(), cache_,
            QRectF(QPointF(wanted.topLeft() - cached_.topLeft()) * cache_.devicePixelRatio(),
                   QSizeF(wanted.size()) * cache_.devicePixelRatio()));
        p.setClipRect(wanted);
        render::paintCanvas(p, probeOverlay_);
    }
    void resizeEvent(QResizeEvent*) override { cache_ = QImage(); }
    void mousePressEvent(QMouseEvent* e) override { probe(e); }
    void mouseMoveEvent(QMouseEvent* e) override { probe(e); }

private:
    // buttons() gives the buttons held during the event, so one test serves both press and move,
    // and presses of other buttons alone do nothing.
    void probe(QMouseEvent* e) {
        if (probed && (e->buttons() & Qt::LeftButton))
            probed(picture_.stationAt(static_cast<int>(e->position().x())));
    }
    // Where the probe's dashed line of two pixels' width lies, in the widget.
    QRect probeRect() const {
        // Without a probe or a usable scale the rectangle is empty, and update() with it repaints
        // nothing.
        if (!probe_ || picture_.sx <= 0) return {};
        // With x0 = 50, 4 px per metre and the probe at 25 m, x is 150 and the strip covers 148 to
        // 152. That leaves a little room on either side of the line for rounding and smoothing.
        const int x = static_cast<int>(std::lround(picture_.x0 + *probe_ * picture_.sx));
        return QRect(x - 2, 0, 5, height());
    }
    SitePicture picture_;
    std::optional<double> probe_;
    Canvas probeOverlay_;
    QImage cache_; // the part `cached_` of the picture, as last painted
    // In widget coordinates, and meaningful only while cache_ is not null.
    QRect cached_;
};

// Builds the data panel on the left and the picture with its results on the right. The edit
// signals are connected last; load() then fills the widgets under filling_, and recompute() draws
// the first picture.
SiteWindow::SiteWindow(App& app, std::function<void(WindowState&)> inputs,
                       std::function<void()> changed, QWidget* parent)
    : AnalysisWindow(app, std::move(inputs), "FormTeren",
                     QStringLiteral("Profil terenu i przykrycie"), parent),
      changed_(std::move(changed)) {
    // The draft is the project's unsaved change while this window is open.
    app_.draft = this;

    auto* root = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    root->addWidget(splitter);

    // Left: the data.
    auto* data = new QWidget(splitter);
    auto* left = new QVBoxLayout(data);
    auto* form = new QFormLayout;
    entry_ = new QLineEdit(data);
    entry_->setObjectName(QStringLiteral("E_RzednaF"));
    entry_->setPlaceholderText(QStringLiteral("puste: rzędne względem F"));
    water_ = new QLineEdit(data);
    water_->setObjectName(QStringLiteral("E_Zwierciadlo"));
    water_->setPlaceholderText(QStringLiteral("puste: brak wody"));
    form->addRow(QStringLiteral("Rzędna terenu w punkcie F [m n.p.m.]:"), entry_);
    form->addRow(QStringLiteral("Zwierciadło wody [m n.p.m.]:"), water_);
    left->addLayout(form);

    // Makes a button as a child of the data panel, so it serves the left side only. It is returned
    // so that the caller can connect it.
    auto button = [&](const char* name, const char* caption, QLayout* into) {
        auto* b = new QPushButton(QString::fromUtf8(caption), data);
        b->setObjectName(QString::fromUtf8(name));
        into->addWidget(b);
        return b;
    };

    auto* surveyBox = new QGroupBox(QStringLiteral("Pomiar terenu wzdłuż osi"), data);
    auto* surveyLayout = new QVBoxLayout(surveyBox);
    survey_ = new QTableWidget(0, 2, surveyBox);
    survey_->setObjectName(QStringLiteral("T_Teren"));
    survey_->setHorizontalHeaderLabels(
        {QStringLiteral("Odległość od F [m]"), QStringLiteral("Rzędna terenu [m n.p.m.]")});
    survey_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    surveyLayout->addWidget(survey_);
    auto* surveyButtons = new QHBoxLayout;
    // A new row goes below the current one, or to the end when no cell is current. insertRow()
    // creates no items and so emits no cellChanged, which is why edited() is called by hand; the
    // same holds for the other buttons that add or remove rows.
    connect(button("B_DodajPunkt", "Dodaj", surveyButtons), &QPushButton::clicked, this, [this] {
        const int row =
            survey_->currentRow() >= 0 ? survey_->currentRow() + 1 : survey_->rowCount();
        survey_->insertRow(row);
        survey_->setCurrentCell(row, 0);
        edited();
    });
    connect(button("B_UsunPunkt", "Usuń", surveyButtons), &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (const QTableWidgetSelectionRange& r : survey_->selectedRanges())
            for (int i = r.topRow(); i <= r.bottomRow(); ++i)
                rows.append(i);
        if (rows.isEmpty() && survey_->currentRow() >= 0) rows.append(survey_->currentRow());
        // Rows are removed from the bottom up, because each removal shifts those below it. Several
        // selected ranges can touch the same row, so duplicates are dropped first: 2, 5, 2 becomes
        // 5, 2.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (int r : rows)
            survey_->removeRow(r);
        edited();
    });
    connect(button("B_Sortuj", "Sortuj", surveyButtons), &QPushButton::clicked, this,
            &SiteWindow::sortSurvey);
    connect(button("B_Wklej", "Wklej", surveyButtons), &QPushButton::clicked, this,
            [this] { pasteRows(QApplication::clipboard()->text().toStdString()); });
    connect(button("B_WczytajCSV", "Wczytaj CSV...", surveyButtons), &QPushButton::clicked, this,
            [this] {
                FileDialogRequest request;
                request.title = "Wczytaj CSV";
                request.filter = "Plik CSV|*.csv";
                request.defaultExtension = "csv";
                // A cancelled dialog returns no path, and the table stays as it is.
                if (const auto path = app_.dialogs->openFileName(request)) loadCsv(*path);
            });
    surveyLayout->addLayout(surveyButtons);
    left->addWidget(surveyBox, 3);

    auto* requiredBox = new QGroupBox(QStringLiteral("Wymagane przykrycie"), data);
    auto* requiredLayout = new QVBoxLayout(requiredBox);
    required_ = new QTableWidget(0, 4, requiredBox);
    required_->setObjectName(QStringLiteral("T_Przykrycie"));
    required_->setHorizontalHeaderLabels({QStringLiteral("Od [m]"), QStringLiteral("Do [m]"),
                                          QStringLiteral("Przykrycie [m]"),
                                          QStringLiteral("Opis")});
    required_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    requiredLayout->addWidget(required_);
    auto* requiredButtons = new QHBoxLayout;
    connect(button("B_DodajWymaganie", "Dodaj", requiredButtons), &QPushButton::clicked, this,
            [this] {
                required_->insertRow(required_->rowCount());
                edited();
            });
    connect(button("B_UsunWymaganie", "Usuń", requiredButtons), &QPushButton::clicked, this,
            [this] {
                if (required_->currentRow() >= 0) required_->removeRow(required_->currentRow());
                edited();
            });
    requiredButtons->addStretch();
    requiredLayout->addLayout(requiredButtons);
    left->addWidget(requiredBox, 1);

    auto* acceptButtons = new QHBoxLayout;
    acceptButtons->addStretch();
    applyButton_ = button("B_Zastosuj", "Zastosuj", acceptButtons);
    connect(applyButton_, &QPushButton::clicked, this, &SiteWindow::apply);
    connect(button("B_Przywroc", "Przywróć", acceptButtons), &QPushButton::clicked, this,
            &SiteWindow::revert);
    left->addLayout(acceptButtons);

    // Right: the picture, the probe and the results.
    auto* view = new QWidget(splitter);
    auto* right = new QVBoxLayout(view);
    auto* scales = new QHBoxLayout;
    scale_ = new QComboBox(view);
    scale_->setObjectName(QStringLiteral("CB_SkalaPozioma"));
    for (int s : kScales)
        scale_->addItem(QStringLiteral("1:%1").arg(s));
    // Index 2 preselects 1:1000 here and 5× for the exaggeration. Both are set before the signals
    // are connected, so neither schedules an update.
    scale_->setCurrentIndex(2);
    exaggeration_ = new QComboBox(view);
    exaggeration_->setObjectName(QStringLiteral("CB_Przewyzszenie"));
    for (int e : kExaggerations)
        exaggeration_->addItem(QStringLiteral("%1×").arg(e));
    exaggeration_->setCurrentIndex(2);
    scales->addWidget(new QLabel(QStringLiteral("Skala pozioma:"), view));
    scales->addWidget(scale_);
    scales->addWidget(new QLabel(QStringLiteral("Przewyższenie pionowe:"), view));
    scales->addWidget(exaggeration_);
    scales->addStretch();
    right->addLayout(scales);
    // The scales lead to scheduleUpdate() and not to edited(): they change the view, not the
    // project's data.
    connect(scale_, &QComboBox::currentIndexChanged, this, &SiteWindow::scheduleUpdate);
    connect(exaggeration_, &QComboBox::currentIndexChanged, this, &SiteWindow::scheduleUpdate);

    scroll_ = new QScrollArea(view);
    view_ = new SitePictureView(scroll_);
    view_->probed = [this](double x) { setProbe(x); };
    scroll_->setWidget(view_);
    scroll_->setBackgroundRole(QPalette::Base);
    right->addWidget(scroll_, 1);

    slider_ = new QSlider(Qt::Horizontal, view);
    slider_->setObjectName(QStringLiteral("S_Sonda"));
    // The slider counts whole centimetres, so 1234 means 12.34 m. The guard lets only the user's
    // movement through, not the positions that setProbe() and recompute() give it.
    connect(slider_, &QSlider::valueChanged, this, [this](int cm) {
        if (!filling_) setProbe(cm / 100.0);
    });
    right->addWidget(slider_);
    probe_ = new QLabel(view);
    probe_->setObjectName(QStringLiteral("L_Sonda"));
    right->addWidget(probe_);
    results_ = new QLabel(view);
    results_->setObjectName(QStringLiteral("L_Wyniki"));
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    results_->setWordWrap(true);
    right->addWidget(results_);
    status_ = new QLabel(view);
    status_->setObjectName(QStringLiteral("L_StatusTerenu"));
    status_->setWordWrap(true);
    right->addWidget(status_);
    splitter->setStretchFactor(1, 2);

    // textEdited comes only from typing, while a table's cellChanged is also emitted when code
    // sets an item or its background. For the tables it is therefore filling_ alone that separates
    // loading from editing.
    connect(entry_, &QLineEdit::textEdited, this, &SiteWindow::edited);
    connect(water_, &QLineEdit::textEdited, this, &SiteWindow::edited);
    connect(survey_, &QTableWidget::cellChanged, this, &SiteWindow::edited);
    connect(required_, &QTableWidget::cellChanged, this, &SiteWindow::edited);

    resize(1200, 700);
    load(app_.site);
    recompute();
}

// The pointer is cleared only if it still names this window, so a draft registered later by
// another one is left in place.
SiteWindow::~SiteWindow() {
    if (app_.draft == this) app_.draft = nullptr;
}

void SiteWindow::closeEvent(QCloseEvent* e) {
    // The draft is never lost without a question: apply it, let it go, or stay.
    if (dirty_) {
        switch (app_.dialogs->askYesNoCancel("Zastosować zmiany danych terenu w projekcie?",
                                             "Profil terenu i przykrycie")) {
        case Answer::Yes:
            // If the draft does not read, apply() has already shown the reason. The window then
            // stays open with the draft intact, so that it can be corrected.
            if (!apply()) return e->ignore();
            break;
        case Answer::No:
            revert();
            break;
        case Answer::Cancel:
            return e->ignore();
        }
    }
    AnalysisWindow::closeEvent(e);
}

const Canvas& SiteWindow::picture() const {
    return view_->picture().canvas;
}

// At 96 dpi a metre of screen holds 96 / 0.0254 = 3779.5 px, so a picture with 3.78 px per metre
// of ground is drawn at about 1:1000. The picture's sx must not be zero.
double SiteWindow::paintedScale() const {
    // The inverse of pictureScale(): the screen's metres per metre of the ground.
    return logicalDpiX() / 0.0254 / view_->picture().sx;
}

QWidget* SiteWindow::pictureView() const {
    return view_;
}

// Infinite and NaN values appear as a dash, so the labels can be put together without testing each
// number first.
std::string SiteWindow::num(double v, int decimals) const {
    return std::isfinite(v) ? formatNumber(v, decimals, app_.fmt) : std::string("—");
}

std::string SiteWindow::stretch(double from, double to) const {
    return num(from, 2) + "–" + num(to, 2) + " m";
}

// A rounded text would be read back by draft() as a different number, and apply() would then store
// it although nobody had changed the cell.
QString SiteWindow::cellText(double v) const {
    // As exactly as the value is kept, with the regional decimal separator.
    std::string s = exactNumber(v);
    if (app_.fmt.decimalSeparator == ",") std::replace(s.begin(), s.end(), '.', ',');
    return qs(s);
}

// The user's changes to the fields and tables all come through here. changed_ is called only on
// the step from clean to dirty, while an update is scheduled for each edit.
void SiteWindow::edited() {
    if (filling_) return;
    const bool first = !dirty_;
    dirty_ = true;
    // The title shows the draft as an unsaved change from its first edit.
    if (first && changed_) changed_();
    scheduleUpdate();
}

// Replaces whatever the widgets hold and leaves the draft clean. Unset optional values become
// empty fields, which draft() reads back as unset.
void SiteWindow::load(const SiteProfile& site) {
    filling_ = true;
    auto cell = [this](double v) { return cellText(v); };
    entry_->setText(site.entryElevation ? cell(*site.entryElevation) : QString());
    water_->setText(site.waterLevel ? cell(*site.waterLevel) : QString());
    // Going through zero rows drops the old items together with their background marks.
    survey_->setRowCount(0);
    survey_->setRowCount(static_cast<int>(site.survey.size()));
    for (int i = 0; i < survey_->rowCount(); ++i) {
        survey_->setItem(i, 0,
                         new QTableWidgetItem(cell(site.survey[static_cast<std::size_t>(i)].x)));
        survey_->setItem(i, 1,
                         new QTableWidgetItem(cell(site.survey[static_cast<std::size_t>(i)].z)));
    }
    required_->setRowCount(static_cast<int>(site.required.size()));
    for (int i = 0; i < required_->rowCount(); ++i) {
        const CoverRequirement& r = site.required[static_cast<std::size_t>(i)];
        required_->setItem(i, 0, new QTableWidgetItem(cell(r.from)));
        required_->setItem(i, 1, new QTableWidgetItem(cell(r.to)));
        required_->setItem(i, 2, new QTableWidgetItem(cell(r.cover)));
        required_->setItem(i, 3, new QTableWidgetItem(qs(r.description)));
    }
    // recompute() compares app_.site with this copy to notice that the project's data were changed
    // from elsewhere.
    loaded_ = site;
    dirty_ = false;
    filling_ = false;
}

// Reads the widgets into a SiteProfile, or returns nothing and gives the first error found. It
// also colours the survey cells and needs axis_ to be set already, because axis_.A.x is the route
// length that the stations are checked against.
std::optional<SiteProfile> SiteWindow::draft(std::string* error, std::string* note) {
    std::string err, nt;
    SiteProfile site;
    // A cell that was never filled has no item at all, and counts as empty text.
    auto text = [](QTableWidget* t, int r, int c) {
        const QTableWidgetItem* item = t->item(r, c);
        return item ? item->text().trimmed().toStdString() : std::string();
    };
    // An empty field is allowed and leaves the value unset. Once an error is known the later
    // fields are skipped, so the first message is not overwritten.
    auto optional = [&](QLineEdit* e, const char* caption, std::optional<double>& out) {
        const std::string s = e->text().trimmed().toStdString();
        if (s.empty() || !err.empty()) return;
        out = readDecimal(s);
        if (!out)
            err = std::string(caption) + ": „" + s + "” nie jest liczbą skończoną.";
        else
            err = elevationRangeError(*out, caption);
    };
    optional(entry_, "Rzędna terenu w punkcie F", site.entryElevation);
    optional(water_, "Zwierciadło wody", site.waterLevel);
    // Needed because blank rows are skipped: with rows 1 and 3 filled and row 2 blank it holds 1,
    // 3, so a message about point 2 names row 3.
    std::vector<int> rowOf; // table row (from 1) of each point
    for (int r = 0; r < survey_->rowCount() && err.empty(); ++r) {
        const std::string x = text(survey_, r, 0), z = text(survey_, r, 1);
        if (x.empty() && z.empty()) continue; // a row just added
        const auto vx = readDecimal(x), vz = readDecimal(z);
        const std::string row = "Pomiar terenu, wiersz " + std::to_string(r + 1);
        // The message quotes the first text that does not read: the distance if that is bad,
        // otherwise the elevation.
        if (!vx || !vz)
            err = row + ": „" + (vx ? z : x) + "” nie jest liczbą skończoną.";
        else if (err = stationRangeError(*vx, row + ", odległość od F"); err.empty())
            err = elevationRangeError(*vz, row + ", rzędna terenu");
        // Both lists grow together, so rowOf[k] always belongs to survey[k].
        if (err.empty()) site.survey.push_back({*vx, *vz}), rowOf.push_back(r + 1);
    }
    if (err.empty()) {
        // checkSurvey() numbers the points from 1, and a first number of 0 means no duplicate.
        // That is why the indices below subtract 1.
        const SurveyCheck check = checkSurvey(site.survey, axis_.A.x);
        if (check.duplicate.first > 0) {
            // Rows as the table numbers them: rows left empty hold no point.
            const int a = rowOf[static_cast<std::size_t>(check.duplicate.first - 1)];
            const int b = rowOf[static_cast<std::size_t>(check.duplicate.second - 1)];
            err = "Pomiar terenu: wiersze " + std::to_string(a) + " i " + std::to_string(b) +
                  " mają tę samą odległość od F (" +
                  num(site.survey[static_cast<std::size_t>(check.duplicate.first - 1)].x, 2) +
                  " m); usuń jeden z nich.";
        } else {
            err = check.error;
        }
        // Points outside 0..L stay in the table, marked, and out of the ground line.
        std::vector<bool> outside(static_cast<std::size_t>(survey_->rowCount()) + 1, false);
        std::string rows;
        for (int k : check.outside) {
            const int row = rowOf[static_cast<std::size_t>(k - 1)];
            outside[static_cast<std::size_t>(row)] = true;
            rows += (rows.empty() ? "" : ", ") + std::to_string(row);
        }
        if (!rows.empty())
            nt = "Punkty poza odcinkiem 0…" + num(axis_.A.x, 2) + " m (wiersze " + rows +
                 ") pozostają w tabeli, ale nie wchodzą do linii terenu.";
        // Setting a background emits cellChanged. Without the flag that would count as an edit and
        // schedule a recompute, which calls draft() and colours the cells again, without end.
        filling_ = true;
        for (int r = 0; r < survey_->rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem* item = survey_->item(r, c))
                    item->setBackground(chartColor(outside[static_cast<std::size_t>(r + 1)]
                                                       ? chart::kOutsideCell
                                                       : chart::kPaper));
        filling_ = false;
    }
    for (int r = 0; r < required_->rowCount() && err.empty(); ++r) {
        const std::string a = text(required_, r, 0), b = text(required_, r, 1),
                          h = text(required_, r, 2);
        if (a.empty() && b.empty() && h.empty()) continue;
        const auto va = readDecimal(a), vb = readDecimal(b), vh = readDecimal(h);
        const std::string row = "Wymagane przykrycie, wiersz " + std::to_string(r + 1);
        if (!va || !vb || !vh) {
            err = row + ": „" + (!va ? a : !vb ? b : h) + "” nie jest liczbą skończoną.";
            break;
        }
        // The project file holds a description in one line: a line break pasted into the cell
        // is refused here rather than changed on saving.
        if (text(required_, r, 3).find_first_of("\r\n") != std::string::npos) {
            err = row + ": opis nie może zawierać podziału wiersza.";
            break;
        }
        const CoverRequirement q{*va, *vb, *vh, text(required_, r, 3)};
        err = requirementError(q, row);
        if (err.empty()) site.required.push_back(q);
    }
    // The list is checked as a whole only after every row has passed on its own.
    if (err.empty()) err = requirementsError(site.required);
    // Both outputs are written on failure as well as on success, and either pointer may be null.
    // An empty error text goes with a returned profile.
    if (error) *error = err;
    if (note) *note = nt;
    if (!err.empty()) return std::nullopt;
    return site;
}

// Brings the whole right-hand side up to date from the current design and the widgets. It stores
// nothing in the project, so it may run while the draft is incomplete or wrong.
void SiteWindow::recompute() {
    updateStarted();
    // A project opened (or data applied elsewhere) under an untouched draft: show it.
    if (!dirty_ && !(app_.site == loaded_)) load(app_.site);

    // The program's design: the main window's inputs as its steps take them.
    const std::shared_ptr<const Design> design = currentDesign(app_);
    const double outer = design->outerDiameter();
    const std::string geometryError =
        design->hasTrajectory() ? std::string() : noDesignMessage(design.get());

    std::string error, note;
    // The axis is taken twice. draft() needs only its length, which it reads from axis_, while the
    // elevation of F is known only after the draft has been read; the second call then places the
    // axis at that height.
    axis_ = design->axisAt(0.0);
    std::optional<SiteProfile> d = draft(&error, &note);
    // When the draft does not read, the picture and the results show the project's own data, with
    // the draft's error in the status line.
    shown_ = d ? *d : app_.site;
    axis_ = design->axisAt(entryElevationOf(shown_));
    report_ = geometryError.empty() ? coverCheck(axis_, shown_, outer) : CoverReport{};
    // An error in the draft goes before one in the design's geometry, since there is room for one
    // message.
    if (!geometryError.empty() && error.empty()) error = geometryError;
    applyButton_->setEnabled(dirty_);

    const SitePictureScale scale = pictureScale();
    outer_ = report_.valid ? outer : 0.0;
    view_->setPicture(siteProfilePicture(axis_, report_, shown_, app_.Przeszkody, outer_, scale));
    // The picture came out smaller than asked for, so the note gives the chosen scale and the one
    // really painted. paintedScale() reads the new picture and may only be called after
    // setPicture().
    if (view_->picture().reduced && report_.valid)
        note += (note.empty() ? "" : "\n") + std::string("Rysunek w skali ") +
                scale_->currentText().toStdString() + " byłby za duży; pokazano go w skali 1:" +
                std::to_string(static_cast<long>(std::lround(paintedScale()))) + ".";

    // Changing the range can force the slider to another value and emit valueChanged, which would
    // move the probe.
    filling_ = true;
    const double L = report_.valid ? axis_.A.x : 0.0;
    // Rounded down so that the slider cannot pass the end of the route: L = 123.456 m gives 12345,
    // that is 123.45 m.
    slider_->setRange(0, static_cast<int>(std::floor(L * 100)));
    slider_->setValue(static_cast<int>(std::lround(std::clamp(probeStation_, 0.0, L) * 100)));
    filling_ = false;
    view_->setProbe(probeStation_);
    updateProbeLabel();
    showResults(shown_, error, note);
}

SitePictureScale SiteWindow::pictureScale() const {
    SitePictureScale scale;
    // To scale on the screen: the scale's metres in the screen's logical inches.
    scale.pixelsPerMetre = logicalDpiX() / 0.0254 / kScales[std::max(0, scale_->currentIndex())];
    scale.exaggeration = kExaggerations[std::max(0, exaggeration_->currentIndex())];
    scale.decimalSeparator = app_.fmt.decimalSeparator;
    return scale;
}

// Both the slider and a click in the picture lead here. A station that is not finite becomes 0,
// and with a valid report the value is held within 0 to axis_.A.x.
void SiteWindow::setProbe(double station) {
    probeStation_ = std::isfinite(station) ? std::max(0.0, station) : 0.0;
    if (report_.valid) probeStation_ = std::min(probeStation_, axis_.A.x);
    // The slider rounds to centimetres. Without the flag a click at 12.347 m would set it to 1235,
    // and its signal would pull the probe to 12.35 m.
    filling_ = true;
    slider_->setValue(static_cast<int>(std::lround(probeStation_ * 100)));
    filling_ = false;
    // Over the picture, which stays as it is.
    view_->setProbe(probeStation_);
    updateProbeLabel();
}

// Reads the ground and the axis at the probe from the last report, so it needs no recalculation.
// Without a valid report there is no ground line to read, hence the early return.
void SiteWindow::updateProbeLabel() {
    if (!report_.valid) {
        probe_->setText(QStringLiteral("Sonda: brak trajektorii."));
        return;
    }
    const double x = probeStation_;
    const double axisZ = axisElevationAt(axis_, x);
    const double groundZ = groundElevationAt(report_.ground, x);
    // Heights count as metres above sea level only when the elevation of F is given; otherwise
    // they are relative to F.
    const std::string unit = shown_.entryElevation ? " m n.p.m." : " m";
    probe_->setText(qs("Sonda: " + num(x, 2) + " m od F;  oś: " + num(axisZ, 2) + unit +
                       ";  teren: " + num(groundZ, 2) + unit + ";  przykrycie: " +
                       num(coverAt(axis_, report_.ground, outer_, x), 3) + " m"));
}

// Writes two labels: the figures of the report with the note, and a status line with a single
// verdict.
void SiteWindow::showResults(const SiteProfile& site, const std::string& error,
                             const std::string& note) {
    std::string text;
    const CoverReport& r = report_;
    if (r.valid) {
        text += "Rzędna F: " + num(r.elevationF, 2) + " m, rzędna A: " + num(r.elevationA, 2) +
                " m" + (site.entryElevation ? " n.p.m." : " (względem F)") + "\n";
        for (const RequirementCheck& c : r.requirements) {
            text += "Wymagane przykrycie " + stretch(c.requirement.from, c.requirement.to);
            if (!c.requirement.description.empty()) text += " (" + c.requirement.description + ")";
            text += ": " + num(c.requirement.cover, 2) + " m; najmniejsze ";
            // No smallest cover exists when the required stretch lies off the route, and the text
            // says so instead of giving a figure.
            text += c.smallest ? num(c.smallest->cover, 3) + " m w " + num(c.smallest->x, 2) + " m"
                               : std::string("— (odcinek poza trasą)");
            text += c.met ? " — spełnia\n" : " — NIE SPEŁNIA\n";
        }
        text += "Najmniejsze przykrycie między punktami pomiaru: ";
        text += r.surveyMinimum
                    ? num(r.surveyMinimum->cover, 3) + " m w " + num(r.surveyMinimum->x, 2) + " m\n"
                    : std::string("brak punktów pomiaru\n");
        text += "Rura ponad terenem (poza wejściem i wyjściem): ";
        if (r.aboveGround.empty()) text += "nigdzie";
        for (std::size_t i = 0; i < r.aboveGround.size(); ++i)
            text += (i ? ", " : "") + stretch(r.aboveGround[i].first, r.aboveGround[i].second);
    }
    if (!note.empty()) text += "\n" + note;
    results_->setText(qs(text));

    std::string status;
    // Only the last branch below clears this, so a case added above it shows in red unless it says
    // otherwise.
    bool bad = true;
    // The first matching case wins, and each relies on the ones before it: cover is judged only
    // for a valid report, and requirements only when the pipe nowhere runs above the ground.
    if (!error.empty()) {
        status = error + (dirty_ ? " Projekt pozostaje bez zmian." : "");
    } else if (!r.valid) {
        status = "Brak oceny: trajektoria nie ma skończonego kształtu.";
    } else if (!r.aboveGround.empty()) {
        // Names the first stretch and counts the others: three stretches give the first one and
        // "(i na 2 innych)".
        status = "Trajektoria nie pasuje do terenu: rura biegnie ponad terenem na odcinku " +
                 stretch(r.aboveGround.front().first, r.aboveGround.front().second) +
                 (r.aboveGround.size() > 1
                      ? " (i na " + std::to_string(r.aboveGround.size() - 1) + " innych)"
                      : "") +
                 ".";
    } else if (!r.allRequirementsMet()) {
        status = "Wymagane przykrycie nie jest zachowane.";
    } else {
        bad = false;
        status = r.requirements.empty() ? "Rura poniżej terenu na całej długości."
                                        : "Wymagane przykrycie zachowane.";
    }
    if (dirty_ && error.empty()) status += " Zmiany w tabelach czekają na „Zastosuj”.";
    status_->setText(qs(status));
    status_->setStyleSheet(bad ? QStringLiteral("color: #d00000; font-weight: bold;")
                               : QStringLiteral("color: #007000; font-weight: bold;"));
}

// Takes the draft over as a whole or not at all: on an error the message is shown, false is
// returned, and neither the project nor the draft changes.
bool SiteWindow::apply() {
    std::string error;
    std::optional<SiteProfile> d = draft(&error);
    if (!d) {
        app_.dialogs->message(error);
        return false;
    }
    // The project keeps its points by rising distance whatever the order in the table. Two points
    // at the same distance cannot occur here, because draft() refuses them.
    std::stable_sort(d->survey.begin(), d->survey.end(),
                     [](const SurveyPoint& a, const SurveyPoint& b) { return a.x < b.x; });
    app_.site = *d;
    // Shows the sorted rows and clears dirty_. It has to come before changed_(), so that whoever
    // is told finds the draft already clean.
    load(app_.site);
    // The hook through which the project learns it has unsaved changes (or that the draft is
    // gone).
    if (changed_) changed_();
    recompute();
    return true;
}

// Discards the draft without asking; closeEvent() puts the question before calling it. The order
// is that of apply(): load, tell, recompute.
void SiteWindow::revert() {
    load(app_.site);
    if (changed_) changed_();
    recompute();
}

// Appends the points, or replaces the table's rows with them. Two points added to three rows make
// five, filled from index 3 on.
void SiteWindow::addSurveyRows(const std::vector<SurveyPoint>& points, bool replace) {
    filling_ = true;
    if (replace) survey_->setRowCount(0);
    int row = survey_->rowCount();
    survey_->setRowCount(row + static_cast<int>(points.size()));
    for (const SurveyPoint& p : points) {
        survey_->setItem(row, 0, new QTableWidgetItem(cellText(p.x)));
        survey_->setItem(row, 1, new QTableWidgetItem(cellText(p.z)));
        ++row;
    }
    filling_ = false;
    // Called once after the flag is down: under filling_ it would return at once, and without the
    // flag each cell would call it.
    edited();
}

// Adds all rows of the text or none. The limit counts the table's present rows, blank ones
// included, plus the new points, and is tested before anything is inserted.
bool SiteWindow::pasteRows(const std::string& text) {
    const SurveyRead read = readSurveyRows(text);
    if (read.ok() &&
        static_cast<std::size_t>(survey_->rowCount()) + read.points.size() > kMaxSurveyPoints) {
        app_.dialogs->message("Za dużo punktów: najwyżej " + std::to_string(kMaxSurveyPoints) +
                              " punktów pomiaru terenu.");
        return false;
    }
    if (!read.ok()) {
        app_.dialogs->message("Nie wklejono: " + read.error);
        return false;
    }
    addSurveyRows(read.points, false);
    return true;
}

bool SiteWindow::loadCsv(const std::string& path) {
    // Regular files only: a pipe or a device could keep the window waiting for ever.
    std::string bytes;
    // An empty string means the file was read; anything else is the message to show.
    if (std::string failed = readSurveyFileAt(path, "", bytes); !failed.empty()) {
        app_.dialogs->message(failed);
        return false;
    }
    const SurveyRead read = readSurveyFile(bytes);
    if (!read.ok()) {
        app_.dialogs->message("Nie wczytano pliku " + path + ": " + read.error);
        return false;
    }
    // The old rows are replaced only here, after both reading and parsing have succeeded, so a bad
    // file leaves the table untouched.
    addSurveyRows(read.points, true);
    return true;
}

// Sorts the texts of the cells and not numbers, so entries that do not read survive as typed. They
// are copied out first because setItem() below deletes the old items.
void SiteWindow::sortSurvey() {
    struct Row {
        QString x, z;
        std::optional<double> key;
    };
    std::vector<Row> rows;
    for (int r = 0; r < survey_->rowCount(); ++r) {
        Row row;
        row.x = survey_->item(r, 0) ? survey_->item(r, 0)->text() : QString();
        row.z = survey_->item(r, 1) ? survey_->item(r, 1)->text() : QString();
        row.key = readDecimal(row.x.toStdString());
        rows.push_back(row);
    }
    // Numbers by station, then whatever does not read, in its order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // Entries that do not read are equal to each other and come after every number, which
        // gives stable_sort a consistent order: "10", "x", "2", "y" becomes "2", "10", "x", "y".
        if (a.key && b.key) return *a.key < *b.key;
        return a.key.has_value() && !b.key.has_value();
    });
    filling_ = true;
    for (int r = 0; r < survey_->rowCount(); ++r) {
        survey_->setItem(r, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].x));
        survey_->setItem(r, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].z));
    }
    filling_ = false;
    edited();
}

} // namespace kretos::gui
