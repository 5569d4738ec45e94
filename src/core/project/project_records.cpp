#include "project/project_records.h"

#include <algorithm>
#include <string_view>

#include "app/app.h"

namespace kretos {
namespace {

using F = RecordForm;

constexpr std::array<RecordSpec, kRecordCount> kRecords = {{
    {"RE_Tytul", F::TextBlock},
    {"RE_Inwestycja", F::TextBlock},
    {"RE_Inwestor", F::TextBlock},
    {"RE_Projekt", F::TextBlock},
    {"RE_Projektant", F::TextBlock},
    {"RE_Data", F::TextBlock},
    {"LE_Dz", F::Text},
    {"LE_GrS", F::Text},
    {"LE_grubPowOchr", F::Text},
    {"LE_SMYS", F::Text},
    {"LE_modulE", F::Text},
    {"LE_WspPoissona", F::Text},
    {"LE_OporPluczki", F::Text},
    {"LE_WspTarcia", F::Text},
    {"LE_CobjStali", F::Text},
    {"LE_CiezarObjWody", F::Text},
    {"LE_Ciezar_ObjPluczki", F::Text},
    {"LE_CisnHK", F::Text},
    {"LE_WspObciazenia", F::Text},
    {"LE_WspBezpiecz", F::Text},
    {"CB_Grunt_DCA", F::ItemIndex},
    {"CB_balast", F::ItemIndex},
    {"CB_cieczbalast", F::ItemIndex},
    {"RB_praktyki", F::Checked},
    {"RB_Nzd", F::Checked},
    {"RB_DCA", F::Checked},
    {"LE_Traj_L", F::Text},
    {"LE_prostyL5", F::Text},
    {"LE_prostyL1", F::Text},
    {"LE_Traj_MinR", F::Text},
    {"LE_Traj_Hwe", F::Text},
    {"LE_Traj_Hwy", F::Text},
    {"UD_Traj_Hwe", F::Position},
    {"UD_Traj_Hwy", F::Position},
    {"LE_Traj_alfa", F::Text},
    {"UD_Traj_KatWe", F::Position},
    {"LE_Traj_beta", F::Text},
    {"UD_Traj_KatWy", F::Position},
    {"Przeszkody", F::Obstacles},
    {"LE_TempMont", F::Text},
    {"LE_TempEkspl", F::Text},
    {"LE_WysokGrunt", F::Text},
    {"LE_SlupWody", F::Text},
    {"LE_wodaGrunt", F::Text},
    {"LE_podcisn", F::Text},
    {"LE_gestGrunt", F::Text},
    {"LE_CisnWewnR", F::Text},
    {"CB_pojazdyObc", F::ItemIndex},
    {"L_cieczbalastujaca", F::Enabled},
    {"CB_cieczbalast", F::Enabled},
}};

// The radio buttons that choose the radius rule: checking one clears the others.
constexpr std::array<std::string_view, 3> kRadiusRules = {"RB_praktyki", "RB_Nzd", "RB_DCA"};

void setChecked(App& app, Control& button, bool checked) {
    if (checked) {
        for (std::string_view other : kRadiusRules)
            if (Control* c = app.w.find(other); c && c != &button) c->checked = false;
    }
    button.checked = checked;
}

} // namespace

const std::array<RecordSpec, kRecordCount>& projectRecords() {
    return kRecords;
}

ProjectData collectProject(const App& app) {
    ProjectData data;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const RecordSpec& record = kRecords[i];
        RecordValue& v = data.records[i];
        if (record.form == F::Obstacles) {
            data.obstacles = app.Przeszkody.entries();
            continue;
        }
        const Control& c = *app.w.find(record.control);
        switch (record.form) {
        case F::TextBlock:
            v.lines = c.lines;
            break;
        case F::Text:
            v.text = c.text;
            break;
        case F::ItemIndex:
            v.number = c.itemIndex;
            break;
        case F::Position:
            v.number = c.position;
            break;
        case F::Checked:
            v.flag = c.checked;
            break;
        case F::Enabled:
            v.flag = c.enabled;
            break;
        case F::Obstacles:
            break;
        }
    }
    return data;
}

void applyProject(App& app, const ProjectData& data) {
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const RecordSpec& record = kRecords[i];
        const RecordValue& v = data.records[i];
        if (record.form == F::Obstacles) {
            app.Przeszkody.replace(data.obstacles);
            continue;
        }
        Control& c = *app.w.find(record.control);
        switch (record.form) {
        case F::TextBlock:
            c.lines = v.lines;
            break;
        case F::Text:
            c.text = v.text;
            break;
        case F::ItemIndex: {
            // Only files from elsewhere hold an index outside the list: keep it on an item.
            const int last = static_cast<int>(c.items.size()) - 1;
            c.itemIndex = last < 0 ? -1 : std::clamp(v.number, 0, last);
            break;
        }
        case F::Position:
            c.setPosition(v.number);
            break;
        case F::Checked:
            setChecked(app, c, v.flag);
            break;
        case F::Enabled:
            c.enabled = v.flag;
            break;
        case F::Obstacles:
            break;
        }
    }
}

} // namespace kretos
