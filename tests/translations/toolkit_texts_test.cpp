// The shipped catalogue against the real widgets: each check fails when a source text in the
// catalogue does not match what this toolkit version actually asks for.
#include "po_translator.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolButton>

#include "qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace kretos::gui {
namespace {

// Installs the shipped catalogues before each test body runs. The order is essential: widgets
// fetch many of their texts while being built, so one built before the translators were installed
// would keep its English labels. The tests therefore create their widgets as locals.
class ToolkitTexts : public ::testing::Test {
protected:
    void SetUp() override { installCatalogues(*qApp, KRETOS_TEST_LANG_DIR); }
    // Without this, the SetUp of the next test would put a second set of PoTranslator objects on
    // top of the first.
    void TearDown() override { qDeleteAll(qApp->findChildren<PoTranslator*>()); }

    // Menu entries without their shortcut part ("&Cofnij\tCtrl+Z" -> "&Cofnij").
    static QStringList entries(QMenu* menu) {
        QStringList out;
        // Separators carry no text and are left out. An entry without a tab comes through
        // section() unchanged.
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out.append(a->text().section(u'\t', 0, 0));
        return out;
    }
};

TEST_F(ToolkitTexts, StandardButtons) {
    using B = QDialogButtonBox;
    // text() returns the label with its '&', so the accelerators are compared too: "&Tak" has one,
    // "Zapisz" must not.
    const std::pair<B::StandardButton, const char*> cases[] = {
        {B::Ok, "OK"},
        {B::Save, "Zapisz"},
        {B::SaveAll, "Zapisz wszystko"},
        {B::Open, "Otwórz"},
        {B::Yes, "&Tak"},
        {B::YesToAll, "Tak dla &wszystkich"},
        {B::No, "&Nie"},
        {B::NoToAll, "Ni&e dla wszystkich"},
        {B::Abort, "Przerwij"},
        {B::Retry, "Ponów"},
        {B::Ignore, "Ignoruj"},
        {B::Close, "Zamknij"},
        {B::Cancel, "Anuluj"},
        {B::Discard, "Odrzuć"},
        {B::Help, "Pomoc"},
        {B::Apply, "Zastosuj"},
        {B::Reset, "Resetuj"},
        {B::RestoreDefaults, "Przywróć domyślne"},
    };
    for (const auto& [button, text] : cases) {
        // A new box for each case, so that it holds just the button under test, labelled during
        // construction.
        QDialogButtonBox box(button);
        EXPECT_EQ(box.button(button)->text(), QString::fromUtf8(text)) << text;
    }
}

TEST_F(ToolkitTexts, ErrorBoxAndMessageBoxes) {
    // The box is never shown; its standard buttons exist as soon as it is constructed.
    QMessageBox error(QMessageBox::Critical, "KRETOS", errorBoxText("\"x\" is an invalid float"),
                      QMessageBox::Ok | QMessageBox::Abort);
    EXPECT_EQ(error.button(QMessageBox::Ok)->text(), QString("OK"));
    EXPECT_EQ(error.button(QMessageBox::Abort)->text(), QString("Przerwij"));
    // Only the end is compared: it is the translated part, while the message in front stays as it
    // was passed in.
    EXPECT_TRUE(error.text().endsWith(u"Naciśnij Przerwij, aby zakończyć program."));

    QMessageBox question(QMessageBox::Warning, "KRETOS", QString::fromUtf8("Zamknąć program?"),
                         QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString("&Tak"));
    EXPECT_EQ(question.button(QMessageBox::No)->text(), QString("&Nie"));

    // Setting a detailed text makes the box add its details button. That is not a standard button
    // that button() could return, so the labels of all the child buttons are searched.
    question.setDetailedText("details");
    QStringList texts;
    for (QAbstractButton* b : question.findChildren<QAbstractButton*>())
        texts.append(b->text());
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Pokaż szczegóły...")))
        << texts.join('|').toStdString();
}

TEST_F(ToolkitTexts, ContextMenusOfTextFields) {
    // Compared as whole lists, so an entry that is missing, extra or in another place also fails.
    const QStringList expected = {"&Cofnij", "&Ponów", "Wy&tnij",         "&Kopiuj",
                                  "&Wklej",  "Usuń",   "Zaznacz wszystko"};
    QLineEdit line("abc");
    line.selectAll();
    // The caller owns the menu. Declared after the field, the pointer is destroyed before it, so
    // the menu is gone by the time the field deletes its children.
    std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    EXPECT_EQ(entries(lineMenu.get()), expected);

    // The multi-line field builds its menu in other toolkit code than the single-line one, but has
    // to show the same words.
    QPlainTextEdit memo("abc");
    std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    EXPECT_EQ(entries(memoMenu.get()), expected);
}

TEST_F(ToolkitTexts, FileDialog) {
    QFileDialog dialog(nullptr, QString::fromUtf8("Otwórz projekt"), QDir::tempPath());
    // A native dialog would have none of the Qt child widgets that are looked up below by object
    // name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Gives "(missing)" when no such label exists, so a name changed by the toolkit shows as a
    // plain mismatch instead of a null pointer crash. tip does the same for the tool buttons.
    auto label = [&](const char* name) {
        const QLabel* l = dialog.findChild<QLabel*>(name);
        return l ? l->text() : QString("(missing)");
    };
    auto tip = [&](const char* name) {
        const QToolButton* b = dialog.findChild<QToolButton*>(name);
        return b ? b->toolTip() : QString("(missing)");
    };
    EXPECT_EQ(label("lookInLabel"), QString("Szukaj w:"));
    EXPECT_EQ(label("fileNameLabel"), QString("&Nazwa pliku:"));
    EXPECT_EQ(label("fileTypeLabel"), QString("Pliki typu:"));
    EXPECT_EQ(tip("backButton"), QString("Wstecz"));
    EXPECT_EQ(tip("forwardButton"), QString("Dalej"));
    EXPECT_EQ(tip("toParentButton"), QString::fromUtf8("Katalog nadrzędny"));
    EXPECT_EQ(tip("newFolderButton"), QString::fromUtf8("Utwórz nowy katalog"));
    EXPECT_EQ(tip("listModeButton"), QString("Widok listy"));
    EXPECT_EQ(tip("detailModeButton"), QString::fromUtf8("Widok szczegółowy"));

    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Anuluj"));
    // The accept mode decides the label of the confirming button, so it is set before the label is
    // read. That button may be the standard Open or Ok one; whichever exists is checked, and Save
    // below is handled the same way.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)
                  ? buttons->button(QDialogButtonBox::Open)->text()
                  : buttons->button(QDialogButtonBox::Ok)->text(),
              QString::fromUtf8("&Otwórz"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)
                  ? buttons->button(QDialogButtonBox::Save)->text()
                  : buttons->button(QDialogButtonBox::Ok)->text(),
              QString("&Zapisz"));

    // The column titles come from the model and not from the dialog, so they can be asked for
    // without a view or a folder.
    QFileSystemModel model;
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString("Nazwa"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QString("Rozmiar"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QString("Typ"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QString("Data modyfikacji"));
}

TEST_F(ToolkitTexts, PrintPreview) {
    // The preview is neither shown nor given anything to draw: its title and actions are ready
    // after construction.
    QPrintPreviewDialog preview;
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Podgląd wydruku"));
    QStringList texts;
    // Gathers the texts of all the actions, since the test has no names to find single ones by.
    // Each expected text must be among them; others and their order do not matter.
    for (QAction* a : preview.findChildren<QAction*>())
        texts.append(a->text());
    for (const char* t :
         {"Następna strona", "Poprzednia strona", "Dopasuj do szerokości", "Powiększ", "Pomniejsz",
          "Pionowo", "Poziomo", "Drukuj", "Ustawienia strony"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

} // namespace
} // namespace kretos::gui
