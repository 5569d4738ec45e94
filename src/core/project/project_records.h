#pragma once
// The 50 records of a project file, in file order, and the project as plain data between the
// window's state and the file.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "project/project_blocks.h"
#include "trajectory/obstacles.h"

namespace kretos {
struct App;
struct Control;
struct WindowState;

enum class RecordForm {
    TextBlock, // a memo's lines: count, then the lines
    Text,      // an edit's text, unchanged
    ItemIndex, // a list's selected item, whole number
    Position,  // an up-down's position, whole number
    Checked,   // a radio button's checked state, flag
    Enabled,   // a control's enabled state, flag
    Obstacles, // the obstacle list: highest index, then four decimal numbers per entry
};

struct RecordSpec {
    Control WindowState::*control; // nullptr for the obstacle list (Przeszkody)
    RecordForm form;
};

inline constexpr std::size_t kRecordCount = 50;

// Every record in file order.
const std::array<RecordSpec, kRecordCount>& projectRecords();

// One record's value; only the member of its form is used.
struct RecordValue {
    std::vector<std::string> lines; // TextBlock
    std::string text;               // Text
    int number = 0;                 // ItemIndex, Position
    bool flag = false;              // Checked, Enabled

    bool operator==(const RecordValue&) const = default;
};

struct ProjectData {
    std::array<RecordValue, kRecordCount> records;
    std::vector<Obstacle> obstacles; // the Obstacles record
    // Appended after the records, in file order: the known kinds in blockKinds() order, with
    // the blocks of kinds this version does not know where they stood among them.
    std::vector<ProjectBlock> blocks;

    bool operator==(const ProjectData&) const = default;
};

// What the file stores, taken from the window's state, the obstacle list and the data of the
// appended blocks.
ProjectData collectProject(const App& app);

// Puts every record into its control, in file order, without running any change handler:
// memo lines and texts replaced, list indexes and up-down positions kept within their ranges,
// radio buttons set as the window sets them (checking one clears the others of its group),
// enabled states restored, the obstacle list replaced, and every kind of appended block applied
// (or its data cleared when the file has none); the blocks of unknown kinds are kept with the
// project (replacing those of the project before).
void applyProject(App& app, const ProjectData& data);

} // namespace kretos
