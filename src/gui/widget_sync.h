#pragma once
// Keeps the widgets and the window state in step: before a handler runs, what the user can
// change goes from the widgets into the state; after it, the state goes back to the widgets
// with their signals blocked, so that nothing the handler did runs a handler again.
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "app/app.h"
#include "form_builder.h"

class QWidget;

namespace kretos::gui {

class PageControl;

class WidgetSync {
public:
    WidgetSync(App& app, FormWidgets& form, PageControl* pages, QWidget* clientArea);

    // Widgets into the state: texts, memo lines, selections, checks, the slider's position,
    // the page shown, the client size and the toolkit's decorations the layout needs.
    void copyIn();
    // The state into the widgets.
    void copyOut();

private:
    struct Binding {
        Control* control;
        QWidget* widget;
        QWidget* outer; // what is shown, hidden and disabled (a labelled edit's composite)
        QString qtext;  // the text the widget holds, as last copied either way
        std::string text;
        std::vector<std::string> items;
        int itemIndex = -2;
        bool enabled = true, visible = true;
    };

    void copyInBinding(Binding& b);
    void copyOutBinding(Binding& b);
    void copyOutGeometry();
    void copyOutPicture();

    App& app_;
    FormWidgets& form_;
    PageControl* pages_;
    QWidget* clientArea_;
    std::vector<Binding> bindings_;
};

} // namespace kretos::gui
