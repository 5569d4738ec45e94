#pragma once
// One control of the main window as plain data: exactly what the handlers read and write.
// The gui keeps its widgets in step with these values; the core never sees a widget.
#include <algorithm>
#include <string>
#include <vector>

namespace kretos {

enum class ControlKind {
    Form,
    PageControl,
    TabSheet,
    GroupBox,
    Panel,
    LabeledEdit, // single-line edit with its caption label to the left
    Edit,        // plain single-line edit without a caption
    Memo,
    ComboBox,
    CheckBox,
    RadioButton,
    UpDown,
    TrackBar,
    Label,
    Button,
    Image,
    ScrollBox,
};

// Colours of the system's scheme a handler can give a control; Default leaves the control's own.
enum class ColorRole {
    Default,
    Black,
    ActiveBorder, // the active window border colour
};

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Control {
    Control(const char* controlName, ControlKind controlKind)
        : name(controlName), kind(controlKind) {}

    const char* name;
    ControlKind kind;

    std::string text;    // edit text; caption of a label, button, check box, group box, tab
    std::string caption; // caption label of a labelled edit
    std::string hint;    // tool tip
    std::vector<std::string> lines; // memo lines
    std::vector<std::string> items; // list items
    int itemIndex = -1;             // selected list item, -1 for none

    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool tabStop = true;

    // Up-down and track bar. Setting a position keeps it within the range, which is what
    // reading the platform control back gives.
    int minimum = 0;
    int maximum = 100;
    int position = 0;

    Geometry geometry;
    ColorRole background = ColorRole::Default;
    // Client area for containers (form, page control, pages, scroll box): the gui reports it.
    int clientWidth = 0;
    int clientHeight = 0;

    void setPosition(int p) { position = std::clamp(p, minimum, std::max(minimum, maximum)); }
    void setRange(int lo, int hi) {
        minimum = lo;
        maximum = hi;
        setPosition(position);
    }
    // Selected item text, empty when nothing is selected.
    std::string selectedText() const {
        return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[itemIndex]
                                                                            : std::string();
    }
    // Memo text with lines joined by CR LF, as the toolkit returns it.
    std::string memoText() const;
};

} // namespace kretos
