// kretos-batch as a user runs it: the binary with its arguments, environment and exit code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "app/app.h"
#include "batch_options.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "report/report_sections.h"

namespace kretos::batch {
namespace {

namespace fs = std::filesystem;

struct BatchRun {
    int code = -1;
    std::string out, err;
    std::map<std::string, std::string> fields; // NAME -> TEXT, in no order
    std::vector<std::string> names;            // in printed order
};

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Batch : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kretos-batch-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(dir); }

    // env: "NAME=value" to set, "-NAME" to unset. LC_ALL is C unless env sets or unsets it.
    // shell: commands the shell runs first (limits for the program).
    BatchRun run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& shell = {}) {
        std::string unset, set;
        bool defaultLocale = true;
        for (const auto& e : env) {
            if (e[0] == '-')
                unset += " -u " + e.substr(1);
            else
                set += " " + quote(e);
            if (e.rfind("LC_ALL=", 0) == 0 || e == "-LC_ALL") defaultLocale = false;
        }
        if (defaultLocale) set += " LC_ALL=C";
        std::string cmd = shell + "env" + unset + set;
        cmd += " " + quote(KRETOS_BATCH_EXE);
        for (const auto& a : args)
            cmd += " " + quote(a);
        cmd += " >" + quote((dir / "out").string()) + " 2>" + quote((dir / "err").string());
        const int status = std::system(cmd.c_str());
        BatchRun r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out");
        r.err = slurp(dir / "err");
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            r.names.push_back(line.substr(0, tab));
            r.fields[line.substr(0, tab)] = line.substr(tab + 1);
        }
        return r;
    }

    std::string saveProject(const App& app, const std::string& name) {
        const std::string path = (dir / name).string();
        EXPECT_EQ(saveProjectFile(app, path), SaveResult::Saved);
        return path;
    }
};

TEST_F(Batch, InitialTextsGiveTheWorkedFigures) {
    const BatchRun r = run({"--decimal", ","});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::map<std::string, std::string> expected = {
        {"LE_DopNapZgin", "217,50"},   {"LE_Praktyki", "207,7"},
        {"LE_dopuszczNZ", "82,0"},     {"LE_DCA", "264,6"},
        {"LE_Traj_MinR", "207,7"},     {"LE_Traj_L2", "64,5"},
        {"LE_Traj_L3", "37,3"},        {"LE_Traj_L4", "53,2"},
        {"LE_Traj_Rwe", "286,8"},      {"LE_Traj_Rwy", "278,9"},
        {"LE_DopSilaCiagn", "452,34"}, {"LE_SilaCiagn", "49,16"},
        {"LE_WysokGrunt", "11,9"},     {"LE_NaprTermiczne", "32,14"},
        {"LE_sumObcRury", "226,1"},    {"LE_NaprScin", "0,00"},
        {"LE_DopNapObwod", "109,77"},  {"LE_Traj_Status", "Trajektoria prawidłowa!"},
        {"UD_Traj_Hwe", "120"},        {"UD_Traj_KatWy", "22"},
        {"CB_balast", "nie"},          {"CB_pojazdyObc", "brak"},
        {"LE_grubPowOchr", "0,0"},     {"E_ZaglPrzeszkody", "0,0"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(r.fields.at(name), text) << name;
    EXPECT_NE(r.out.find("\nLE_SilaCiagn\t49,16\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nLE_DopNapZgin\t217,50\n"), std::string::npos);
}

TEST_F(Batch, PrintsEveryFieldUpDownAndListInWindowOrderAndNothingElse) {
    const BatchRun r = run({});
    ASSERT_EQ(r.code, 0);
    App app;
    std::vector<std::string> expected;
    for (const Control* c : app.w.all())
        if (c->kind == ControlKind::LabeledEdit || c->kind == ControlKind::Edit ||
            c->kind == ControlKind::UpDown || c->kind == ControlKind::ComboBox)
            expected.push_back(c->name);
    EXPECT_EQ(r.names, expected);
    EXPECT_EQ(r.out.find("RE_Tytul"), std::string::npos);
    EXPECT_EQ(r.out.find("B_OblNapr"), std::string::npos);
    EXPECT_NE(r.out.find("\nLabeledEdit1\t120\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nE_odlgPokaz\t"), std::string::npos); // empty texts are printed
}

TEST_F(Batch, DecimalSeparatorFromTheOptionOrTheRegionalSettings) {
    EXPECT_EQ(run({"--decimal", "."}).fields.at("LE_SilaCiagn"), "49.16");
    EXPECT_EQ(run({"--decimal=,"}).fields.at("LE_SilaCiagn"), "49,16");
    EXPECT_EQ(run({}).fields.at("LE_SilaCiagn"), "49,16"); // C locale: the program's own

    // Real regional settings, compiled into a private folder.
    const fs::path locales = dir / "locales";
    fs::create_directories(locales);
    const std::string make = "localedef -i en_US -f UTF-8 " +
                             quote((locales / "en_US.UTF-8").string()) +
                             " >/dev/null 2>&1 && localedef -i pl_PL -f UTF-8 " +
                             quote((locales / "pl_PL.UTF-8").string()) + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot build en_US and pl_PL";
    const std::string locpath = "LOCPATH=" + locales.string();
    EXPECT_EQ(run({}, {locpath, "LC_ALL=en_US.UTF-8"}).fields.at("LE_SilaCiagn"), "49.16");
    EXPECT_EQ(run({}, {locpath, "LC_ALL=pl_PL.UTF-8"}).fields.at("LE_SilaCiagn"), "49,16");
    EXPECT_EQ(
        run({}, {locpath, "-LC_ALL", "-LC_NUMERIC", "LANG=en_US.UTF-8"}).fields.at("LE_SilaCiagn"),
        "49.16");
    EXPECT_EQ(run({"--decimal", ","}, {locpath, "LC_ALL=en_US.UTF-8"}).fields.at("LE_SilaCiagn"),
              "49,16");
}

TEST_F(Batch, ASavedProjectIsComputedAsOpened) {
    App app;
    app.w.LE_Dz.text = "508,0";
    app.w.LE_GrS.text = "6.3"; // another locale's separator, read all the same
    app.w.LE_SMYS.text = "360,0";
    app.w.CB_Grunt_DCA.itemIndex = 2;
    app.w.RB_praktyki.checked = false;
    app.w.RB_DCA.checked = true;
    app.w.CB_pojazdyObc.itemIndex = 1;
    app.w.LE_WysokGrunt.text = "1,0";
    app.w.RE_Tytul.lines = {"Przewiert pod drogą"};
    const BatchRun r = run({"--decimal", ",", saveProject(app, "droga.krt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.fields.at("LE_DopNapZgin"), "229,78");
    EXPECT_EQ(r.fields.at("LE_Praktyki"), "609,6");
    EXPECT_EQ(r.fields.at("LE_dopuszczNZ"), "227,7");
    EXPECT_EQ(r.fields.at("LE_DCA"), "577,0");
    EXPECT_EQ(r.fields.at("LE_Traj_MinR"), "577,0"); // the DCA rule was chosen
    EXPECT_EQ(r.fields.at("CB_Grunt_DCA"), "Piaski o niskiej gęstości");
    EXPECT_EQ(r.fields.at("CB_pojazdyObc"), "samochody");
    EXPECT_EQ(r.fields.at("LE_WysokGrunt"), "1,0"); // the stored cover is not replaced
    EXPECT_EQ(r.fields.at("LE_GrS"), "6.3");
}

TEST_F(Batch, ExitCodes) {
    // 1: bad command lines
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--decimal", ";"},
                                               {"--decimal"},
                                               {"--nieznana"},
                                               {"--picture-width", "abc"},
                                               {"--picture-width", "99"},
                                               {"--picture-width", "10001"},
                                               {"a.krt", "b.krt"}}) {
        const BatchRun r = run(args);
        EXPECT_EQ(r.code, 1) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("kretos-batch --help"), std::string::npos);
    }

    // 2: a file that cannot be opened or read, with the file and why on the next line
    std::ofstream(dir / "zly.krt", std::ios::binary) << "1\r\nTytuł\r\nto nie liczba\r\n";
    const struct {
        std::string path, why;
    } unreadable[] = {
        {(dir / "brak.krt").string(), ""}, // the system's words, in its language
        {(dir / "zly.krt").string(), "to nie jest projekt programu KRETOS albo plik jest "
                                     "uszkodzony (wiersz 3: oczekiwano liczby wierszy)"},
    };
    for (const auto& u : unreadable) {
        const BatchRun r = run({u.path});
        EXPECT_EQ(r.code, 2) << u.path;
        EXPECT_EQ(r.out, "");
        const std::string start =
            "Błąd otwarcia pliku! " + u.path + "\nNie można otworzyć pliku \"" + u.path + "\": ";
        if (u.why.empty()) {
            EXPECT_TRUE(r.err.starts_with(start) && r.err.size() > start.size() + 2 &&
                        r.err.ends_with(".\n"))
                << r.err;
        } else {
            EXPECT_EQ(r.err, start + u.why + ".\n");
        }
    }

    // 3: a computation stops; the fields are printed as they stand
    App app;
    app.w.LE_GrS.text = "0,0";
    const BatchRun r = run({"--decimal", ",", saveProject(app, "zero.krt")});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "Floating point division by zero.\n");
    EXPECT_EQ(r.fields.at("LE_DopNapZgin"), ""); // the pipe page's button stopped
    EXPECT_EQ(r.fields.at("LE_Naprez_Status"), "Wykonaj obliczenia!");
    // The pipe page's button comes before any recomputation, as a user who opens the project
    // meets it: nothing of the trajectory was computed.
    EXPECT_EQ(r.fields.at("LE_SilaCiagn"), "");
    EXPECT_EQ(r.fields.at("LE_Traj_L2"), "");

    // 0 and the help, in Polish
    const BatchRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Użycie: kretos-batch"), std::string::npos);
    EXPECT_NE(help.out.find("Kody wyjścia"), std::string::npos);
}

TEST_F(Batch, WritesTheProfilePictureWithoutADisplay) {
    if (!KRETOS_BATCH_PICTURES) {
        const BatchRun r = run({"--profile-png", (dir / "p.png").string()});
        EXPECT_EQ(r.code, 1);
        GTEST_SKIP() << "built without the canvas painter";
    }
    const fs::path png = dir / "profil.png";
    const BatchRun r = run({"--picture-width", "1200", "--profile-png", png.string()},
                           {"-QT_QPA_PLATFORM", "-DISPLAY", "-WAYLAND_DISPLAY"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.fields.at("LE_SilaCiagn"), "49,16");
    ASSERT_TRUE(fs::exists(png));
    EXPECT_EQ(slurp(png).substr(0, 8), "\x89PNG\r\n\x1A\n");

    const BatchRun bad = run({"--profile-png", (dir / "brak" / "p.png").string()});
    EXPECT_EQ(bad.code, 4);
    EXPECT_NE(bad.err.find("Nie można zapisać pliku"), std::string::npos);
}

// Only a regular file with a project in it is opened: a named pipe or a device used to block
// the tool for ever.
TEST_F(Batch, ProjectsThatAreNoRegularFileAreNotOpened) {
    ::mkfifo((dir / "fifo.krt").c_str(), 0600);
    std::ofstream(dir / "pusty.krt", std::ios::binary).flush();
    fs::create_directory(dir / "folder.krt");
    const std::string notRegular = "to nie jest zwykły plik";
    const struct {
        std::string path, why;
    } files[] = {{(dir / "fifo.krt").string(), notRegular},
                 {"/dev/zero", notRegular},
                 {"/dev/null", notRegular},
                 {(dir / "pusty.krt").string(), "plik jest pusty"},
                 {(dir / "folder.krt").string(), notRegular}};
    for (const auto& f : files) {
        const BatchRun r = run({f.path});
        EXPECT_EQ(r.code, 2) << f.path;
        EXPECT_EQ(r.out, "") << f.path;
        EXPECT_EQ(r.err, "Błąd otwarcia pliku! " + f.path + "\nNie można otworzyć pliku \"" +
                             f.path + "\": " + f.why + ".\n");
    }
}

// The user opens the project and presses "OBLICZ" on the pipe page before anything recomputes
// the trajectory: when the trajectory then fails, the allowable bending stress and the three
// radii are in the output.
TEST_F(Batch, APipePageComputedBeforeAFailingTrajectoryIsKept) {
    const struct {
        const char* name;
        const char* field;
        const char* text;
        const char* error;
    } cases[] = {
        {"unreadable depth", "LE_Traj_Hwe", "abc", "\"abc\" is an invalid float."},
        {"no pulling tension on CB", "LE_prostyL1", "-5,0",
         "Siła ciągnięcia na początku łuku CB nie jest dodatnia"},
    };
    for (const auto& c : cases) {
        App app;
        app.w.find(c.field)->text = c.text;
        const BatchRun r = run({"--decimal", ",", saveProject(app, "traj.krt")});
        EXPECT_EQ(r.code, 3) << c.name;
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << c.name << ": " << r.err;
        EXPECT_EQ(r.fields.at("LE_DopNapZgin"), "217,50") << c.name;
        EXPECT_EQ(r.fields.at("LE_Praktyki"), "207,7") << c.name;
        EXPECT_EQ(r.fields.at("LE_dopuszczNZ"), "82,0") << c.name;
        EXPECT_EQ(r.fields.at("LE_DCA"), "264,6") << c.name;
        EXPECT_EQ(r.fields.at("LE_Traj_MinR"), "207,7") << c.name; // copied on leaving the page
        EXPECT_EQ(r.fields.at("LE_Naprez_Status"), "Wykonaj obliczenia!") << c.name;
    }
}

// The picture goes through a temporary file: a failure at any step is exit 4 and keeps what
// the target held; a device or a folder is never replaced.
TEST_F(Batch, APictureThatCannotBeWrittenIsAFailureAndKeepsTheOldOne) {
    if (!KRETOS_BATCH_PICTURES) GTEST_SKIP() << "built without the canvas painter";
    const fs::path old = dir / "stary.png";
    const std::string oldBytes = "\x89PNG\r\n\x1A\n stary rysunek";
    std::ofstream(old, std::ios::binary) << oldBytes;
    fs::create_directory(dir / "folder.png");
    const struct {
        const char* name;
        std::string path;
        std::string shell;
    } cases[] = {
        {"full device", "/dev/full", ""},
        {"folder", (dir / "folder.png").string(), ""},
        {"missing folder", (dir / "brak" / "p.png").string(), ""},
        // The disk fills up while the picture is written (a file size limit of 8 KiB; the
        // picture 10000 pixels wide is several times larger).
        {"disk full", old.string(), "trap '' XFSZ; ulimit -f 16; "},
    };
    for (const auto& c : cases) {
        const BatchRun r = run({"--picture-width", "10000", "--profile-png", c.path}, {}, c.shell);
        EXPECT_EQ(r.code, 4) << c.name;
        EXPECT_NE(r.err.find("Nie można zapisać pliku \"" + c.path + "\""), std::string::npos)
            << r.err;
        EXPECT_EQ(r.fields.at("LE_SilaCiagn"), "49,16") << c.name; // the results are printed
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_directory(dir / "folder.png"));
    EXPECT_EQ(slurp(old), oldBytes);
    for (const auto& e : fs::directory_iterator(dir)) // no temporary file is left behind
        EXPECT_EQ(e.path().filename().string().find("stary.png."), std::string::npos);

    // Without the limit the old picture is replaced by a whole new one.
    const BatchRun ok = run({"--profile-png", old.string()});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_NE(slurp(old), oldBytes);
    EXPECT_EQ(slurp(old).substr(0, 8), "\x89PNG\r\n\x1A\n");
}

// Every output keeps the report's rule: a project file is never replaced, nor a file of another
// kind; two outputs of one run on one file are refused before anything is computed.
TEST_F(Batch, OutputsReplaceOnlyFilesOfTheirOwnKind) {
    App app;
    app.Przeszkody.setUp();
    const std::string project = saveProject(app, "inny.krt");
    const std::string projectBytes = slurp(project);
    // A project under another name, a picture and a drawing: what they hold decides.
    const std::string renamed = (dir / "projekt.csv").string();
    std::ofstream(renamed, std::ios::binary) << projectBytes;
    const std::string png = (dir / "rysunek.dxf").string();
    // A PNG's signature and the start of its header chunk (whose length holds zero bytes).
    std::ofstream(png, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    const std::string dxf = (dir / "profil.csv").string();
    std::ofstream(dxf, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nHEADER\r\n";
    const struct {
        std::vector<std::string> args;
        std::string target, message;
    } cases[] = {
        {{"--dxf", project}, project, "to plik projektu"},
        {{"--sensitivity", "tarcie=0.1:0.3:0.1,ciezar_pluczki=10.5:12:1.5", "--sensitivity-csv", project},
         project,
         "to plik projektu"},
        {{"--sensitivity", "tarcie=0.1:0.3:0.1,ciezar_pluczki=10.5:12:1.5", "--sensitivity-csv", renamed},
         renamed,
         "to plik projektu"},
        {{"--dxf", png}, png, "nie jest rysunkiem DXF"},
        {{"--sensitivity", "tarcie=0.1:0.3:0.1,ciezar_pluczki=10.5:12:1.5", "--sensitivity-csv", png},
         png,
         "nie jest tabelą CSV"},
    };
    for (const auto& c : cases) {
        const std::string before = slurp(c.target);
        const BatchRun r = run(c.args);
        EXPECT_EQ(r.code, 4) << c.target << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(slurp(c.target), before) << c.target;
    }
    // A drawing replaces a drawing, a table a table.
    EXPECT_EQ(run({"--dxf", dxf}).code, 0);
    EXPECT_NE(slurp(dxf).find("ENTITIES"), std::string::npos); // the new drawing, not the stub

    // Two outputs on one file (also through another spelling of its path): refused at once.
    const std::string same = (dir / "wynik.pdf").string();
    const std::string other = (dir / "." / "wynik.pdf").string();
    const BatchRun twice = run({"--dxf", same, "--report", other});
    EXPECT_EQ(twice.code, 1) << twice.err;
    EXPECT_NE(twice.err.find("Opcje --dxf i --report wskazują ten sam plik"), std::string::npos)
        << twice.err;
    EXPECT_TRUE(twice.out.empty());
    EXPECT_FALSE(fs::exists(same));
}

// Whatever platform the environment names, the tool draws off-screen and needs no display.
TEST_F(Batch, ThePlatformOfTheEnvironmentIsNotUsed) {
    if (!KRETOS_BATCH_PICTURES) GTEST_SKIP() << "built without the canvas painter";
    for (const char* platform : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=wayland"}) {
        const fs::path png = dir / "profil.png";
        fs::remove(png);
        const BatchRun r =
            run({"--profile-png", png.string()}, {platform, "-DISPLAY", "-WAYLAND_DISPLAY"});
        EXPECT_EQ(r.code, 0) << platform << ": " << r.err;
        EXPECT_EQ(slurp(png).substr(0, 8), "\x89PNG\r\n\x1A\n") << platform;
    }
}

// --report-sections takes the panel's sections by their words, which other options ask for by
// name (the pilot's rod length and tolerance, the comparison).
TEST(BatchOptions, ReportSectionsByTheirWords) {
    const std::string badList =
        "Składowe raportu to lista z wyrazów opracowanie, dane, metodyka, profil, wrazliwosc, "
        "porownanie, plan_pilota, kontrola_pilota, rozdzielonych przecinkami (pusta: żadna).";
    const struct {
        std::vector<std::string_view> args; // after --report r.pdf
        std::string error;                  // empty: accepted
        std::vector<std::string_view> chosen;
    } cases[] = {
        {{"--report-sections", "opracowanie,profil,wrazliwosc"},
         "",
         {"opracowanie", "profil", "wrazliwosc"}},
        {{"--report-sections", ""}, "", {}},
        {{"--report-sections", "dane,Profil"}, badList, {}},
        {{"--report-sections", "dane,"}, badList, {}},
        {{"--report-sections", "dane,,metodyka"}, badList, {}},
        {{"--report-sections", "porownanie"},
         "Składowa raportu porownanie działa tylko z --compare.",
         {}},
        {{"--rod-length", "9", "--report-sections", "plan_pilota"}, "", {"plan_pilota"}},
        {{"--rod-length", "9", "--report-sections", "kontrola_pilota"},
         "Opcja --rod-length działa tylko z --pilot-plan lub ze składową raportu plan_pilota.",
         {}},
        {{"--pilot-tolerance", "1", "--report-sections", "kontrola_pilota"},
         "",
         {"kontrola_pilota"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> args = {"--report", "r.pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ParsedCommandLine parsed = parseCommandLine(args);
        EXPECT_EQ(parsed.error, c.error) << c.args.back();
        if (!c.error.empty()) continue;
        ASSERT_TRUE(parsed.options.reportSections) << c.args.back();
        EXPECT_EQ(*parsed.options.reportSections, c.chosen) << c.args.back();
        for (const ReportSectionKind& s : reportSections())
            EXPECT_EQ(parsed.options.reportsSection(s.batchName),
                      std::find(c.chosen.begin(), c.chosen.end(), s.batchName) != c.chosen.end())
                << s.batchName;
    }
}

// What the table of analyses says kretos-batch offers: each option is one the command line
// knows, and the help explains it and the JSON keys the analysis writes.
TEST(BatchOptions, EveryAnalysisOptionIsKnownAndExplained) {
    const std::string help = helpText();
    for (const AnalysisKind& a : analyses()) {
        for (std::string_view option : a.batchOptions) {
            const ParsedCommandLine parsed = parseCommandLine({option, "1"});
            EXPECT_EQ(parsed.error.find("Nieznana opcja"), std::string::npos) << option;
            EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option;
        }
        for (std::string_view key : a.jsonKeys)
            EXPECT_NE(help.find('"' + std::string(key) + '"'), std::string::npos) << key;
    }
}

// After a computation stops there is no picture to write, and the message says so.
TEST_F(Batch, NoPictureAfterAStoppedComputation) {
    if (!KRETOS_BATCH_PICTURES) GTEST_SKIP() << "built without the canvas painter";
    App app;
    app.w.LE_GrS.text = "0,0";
    const fs::path png = dir / "profil.png";
    const BatchRun r = run({"--profile-png", png.string(), saveProject(app, "zero.krt")});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err.find("Nie można zapisać"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nie narysowano rysunku, bo obliczenia zostały przerwane; plik " +
                         png.string() + " nie został zapisany."),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(png));
}

} // namespace
} // namespace kretos::batch
