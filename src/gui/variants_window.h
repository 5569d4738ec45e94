#pragma once
// "Porównanie wariantów": a window beside Form1 that holds named variants of the crossing (the
// window's state, or project files) and shows them side by side: a table with the differing
// inputs and the results, the most favourable values marked, and the bore axes drawn over each
// other. Every variant is computed afresh on its own copy of the state; Form1 and the projects
// are never changed, except by "Przywróć do okna", which loads a variant as "Otwórz projekt".
#include "analysis_window.h"
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "variants/variants.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace kretos::gui {

class ChartView;

class VariantsWindow : public AnalysisWindow {
    Q_OBJECT
public:
    // `run` runs a handler as one event of the main window (state copied back to the widgets);
    // `inputs` puts what the main window's widgets hold now into a copy of its state;
    // `listChanged` follows every change of the list (the report's check box).
    VariantsWindow(App& app, std::function<void(std::function<void()>)> run,
                   std::function<void(WindowState&)> inputs, std::function<void()> listChanged,
                   QWidget* parent = nullptr);

    // "Dodaj bieżący": the window's state as a new variant named "Wariant N", whose name is
    // then open for typing.
    void addCurrent();
    // "Dodaj z pliku...": the projects as variants named after their files; a file that cannot
    // be read is named in a message and the others are added.
    void addFiles(const QStringList& paths);
    void removeSelected();
    void moveSelected(int by); // -1 up, +1 down
    void renameVariant(int index, const QString& name);
    // "Przywróć do okna": the selected variant's inputs into Form1, as "Otwórz projekt".
    void restoreSelected();

    // "Eksportuj CSV", "Zapisz rysunek PNG", "Zapisz zestaw...", "Otwórz zestaw...": the file
    // name from the program's dialogs; a message through them when it fails. True when done.
    bool exportCsv();
    bool savePng();
    bool saveSet();
    bool openSet();

    const Comparison& comparison() const { return comparison_; }
    QTableWidget* table() const { return table_; }
    QListWidget* list() const { return list_; }
    // The line that says how to add variants, shown instead of the table and the picture while
    // the list is empty.
    QLabel* emptyHint() const { return emptyHint_; }
    // The column of variant `index` in the table, and the row of a comparison row's key; -1
    // when absent.
    int tableColumn(int index) const { return index + 1; }
    int tableRow(const std::string& key) const;
    // Recomputes every variant and refills the list, the table and the picture.
    void recompute() override;

private:
    void selectRow(int index);
    void fillList();
    void fillTable();
    void itemRenamed(QListWidgetItem* item);
    void updateButtons();

    std::function<void(std::function<void()>)> run_;
    std::function<void()> listChanged_;
    Comparison comparison_;
    QListWidget* list_ = nullptr;
    QTableWidget* table_ = nullptr;
    ChartView* axes_ = nullptr;
    QLabel* emptyHint_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* restore_ = nullptr;
    bool filling_ = false;
};

} // namespace kretos::gui
