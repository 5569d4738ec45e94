/*
 * Copies the project between the window's controls and a ProjectData, driven by one table that
 * ties a record to its control and to the form telling which member is stored. collectProject and
 * applyProject walk the table by the same index, so a value's place in data.records is its place
 * in the file. The obstacle list has no control and is copied separately, and the appended blocks
 * go through blockKinds(). Blocks of unknown kinds travel through app.document.keptBlocks, which
 * applyProject fills and collectProject reads.
 */
#include "project/project_records.h"

#include <algorithm>

#include "app/app.h"

namespace kretos {
namespace {

using F = RecordForm;
using W = WindowState;

// The file stores no record names, so the row number is all that links a value to its control:
// inserting, removing or moving a row shifts the records of existing files into the wrong
// controls. The reader parses by the same table. CB_cieczbalast has two rows, one for the selected
// item and one for the enabled state.
constexpr std::array<RecordSpec, kRecordCount> kRecords = {{
    {&W::RE_Tytul, F::TextBlock},
    {&W::RE_Inwestycja, F::TextBlock},
    {&W::RE_Inwestor, F::TextBlock},
    {&W::RE_Projekt, F::TextBlock},
    {&W::RE_Projektant, F::TextBlock},
    {&W::RE_Data, F::TextBlock},
    {&W::LE_Dz, F::Text},
    {&W::LE_GrS, F::Text},
    {&W::LE_grubPowOchr, F::Text},
    {&W::LE_SMYS, F::Text},
    {&W::LE_modulE, F::Text},
    {&W::LE_WspPoissona, F::Text},
    {&W::LE_OporPluczki, F::Text},
    {&W::LE_WspTarcia, F::Text},
    {&W::LE_CobjStali, F::Text},
    {&W::LE_CiezarObjWody, F::Text},
    {&W::LE_Ciezar_ObjPluczki, F::Text},
    {&W::LE_CisnHK, F::Text},
    {&W::LE_WspObciazenia, F::Text},
    {&W::LE_WspBezpiecz, F::Text},
    {&W::CB_Grunt_DCA, F::ItemIndex},
    {&W::CB_balast, F::ItemIndex},
    {&W::CB_cieczbalast, F::ItemIndex},
    {&W::RB_praktyki, F::Checked},
    {&W::RB_Nzd, F::Checked},
    {&W::RB_DCA, F::Checked},
    {&W::LE_Traj_L, F::Text},
    {&W::LE_prostyL5, F::Text},
    {&W::LE_prostyL1, F::Text},
    {&W::LE_Traj_MinR, F::Text},
    {&W::LE_Traj_Hwe, F::Text},
    {&W::LE_Traj_Hwy, F::Text},
    {&W::UD_Traj_Hwe, F::Position},
    {&W::UD_Traj_Hwy, F::Position},
    {&W::LE_Traj_alfa, F::Text},
    {&W::UD_Traj_KatWe, F::Position},
    {&W::LE_Traj_beta, F::Text},
    {&W::UD_Traj_KatWy, F::Position},
    {nullptr, F::Obstacles},
    {&W::LE_TempMont, F::Text},
    {&W::LE_TempEkspl, F::Text},
    {&W::LE_WysokGrunt, F::Text},
    {&W::LE_SlupWody, F::Text},
    {&W::LE_wodaGrunt, F::Text},
    {&W::LE_podcisn, F::Text},
    {&W::LE_gestGrunt, F::Text},
    {&W::LE_CisnWewnR, F::Text},
    {&W::CB_pojazdyObc, F::ItemIndex},
    {&W::L_cieczbalastujaca, F::Enabled},
    {&W::CB_cieczbalast, F::Enabled},
}};

// The radio buttons that choose the radius rule: checking one clears the others.
constexpr std::array kRadiusRules = {&W::RB_praktyki, &W::RB_Nzd, &W::RB_DCA};

// Clearing a button leaves the others alone, so with several flags set the last row wins: TRUE for
// both RB_praktyki and RB_DCA ends with RB_DCA alone checked. Three cleared flags leave no button
// checked.
void setChecked(App& app, Control& button, bool checked) {
    if (checked) {
        for (Control W::*other : kRadiusRules)
            if (Control& c = app.w.*other; &c != &button) c.checked = false;
    }
    button.checked = checked;
}

} // namespace

const std::array<RecordSpec, kRecordCount>& projectRecords() {
    return kRecords;
}

// A record fills only the member its form uses and the others keep their defaults, so comparing
// two collected projects with == compares just what is stored.
ProjectData collectProject(const App& app) {
    ProjectData data;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const RecordSpec& record = kRecords[i];
        RecordValue& v = data.records[i];
        // This row's control is a null member pointer, so it has to be handled before the pointer
        // is applied below.
        if (record.form == F::Obstacles) {
            data.obstacles = app.Przeszkody.entries();
            continue;
        }
        const Control& c = app.w.*record.control;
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
        // Not reached, as the test above takes this form. With every form listed and no default, a
        // compiler can warn when a new one is forgotten.
        case F::Obstacles:
            break;
        }
    }
    std::vector<ProjectBlock> known;
    // A kind whose store gives nothing adds no block at all; when such data is applied, that kind
    // receives nullptr.
    for (const BlockKind& kind : blockKinds())
        if (auto lines = kind.store(app)) known.push_back({std::string(kind.name), *lines});
    data.blocks = blocksInFileOrder(std::move(known), app.document.keptBlocks);
    return data;
}

// There is no way to report a failure halfway, so data has to be checked beforehand, as
// parseProject does for a file.
void applyProject(App& app, const ProjectData& data) {
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const RecordSpec& record = kRecords[i];
        const RecordValue& v = data.records[i];
        if (record.form == F::Obstacles) {
            app.Przeszkody.replace(data.obstacles);
            continue;
        }
        Control& c = app.w.*record.control;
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
            // With 5 items last is 4, so 7 becomes 4 and -1 becomes 0. An empty list is handled
            // apart because std::clamp is undefined when the upper bound lies below the lower one.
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
    for (const BlockKind& kind : blockKinds()) {
        const auto found = std::find_if(data.blocks.begin(), data.blocks.end(),
                                        [&](const ProjectBlock& b) { return b.name == kind.name; });
        // Called for a missing block too: skipping it would leave the data of the project before
        // in place.
        kind.apply(app, found == data.blocks.end() ? nullptr : &found->lines);
    }
    app.document.keptBlocks = unknownBlocks(data.blocks);
}

} // namespace kretos
