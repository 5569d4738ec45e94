// Thousands of damaged project files, made deterministically from a good one: each reads
// without a crash or a hang, a read result always lies within the controls' ranges, and an
// open either applies the whole file or changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "project/project_text.h"
#include "project/project_writer.h"
#include "project_test_util.h"

namespace kretos {
namespace {

// splitmix64: the same sequence on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(next() % n); }

private:
    std::uint64_t state_;
};

std::string goodFile() {
    App app;
    app.w.RE_Tytul.lines = {"Przewiert pod drogą", "", "etap 2"};
    app.w.RE_Data.lines.clear();
    app.w.LE_Dz.text = "508.0";
    app.w.CB_balast.itemIndex = 1;
    app.w.RB_praktyki.checked = false;
    app.w.RB_Nzd.checked = true;
    app.w.UD_Traj_Hwe.setPosition(450);
    app.Przeszkody.replace({{1, 20, 0, 0}, {2, 40, 1, 1}, {3.5, 60.25, 0, 1}});
    app.w.LE_WysokGrunt.text = "2,0";
    return projectText(collectProject(app));
}

const char* const kNastyLines[] = {
    "-1",          "0",   "2147483647", "-2147483648", "99999999999", "100000000",
    "1e999",       "nan", "",           "TRUE",        "true",        "\xFF\xFE\x00",
    "  12 reszta", ".",   "1,5",        "\r",          " 1.0E+001",   "+Inf",
    "3",           "-0"};

std::string mutate(const std::string& base, Random& rnd) {
    std::vector<std::string> lines;
    for (std::string_view l : project::splitLines(base))
        lines.emplace_back(l);
    std::string bytes;
    const size_t ops = 1 + rnd.below(3);
    bool asBytes = false;
    for (size_t k = 0; k < ops; ++k) {
        const size_t at = rnd.below(lines.size() + 1);
        switch (rnd.below(7)) {
        case 0: // a nasty line in place of one
            if (at < lines.size()) lines[at] = kNastyLines[rnd.below(std::size(kNastyLines))];
            break;
        case 1: // a nasty line inserted
            lines.insert(lines.begin() + at, kNastyLines[rnd.below(std::size(kNastyLines))]);
            break;
        case 2: // a line removed
            if (at < lines.size()) lines.erase(lines.begin() + at);
            break;
        case 3: // a line repeated
            if (at < lines.size()) lines.insert(lines.begin() + at, lines[at]);
            break;
        case 4: // two lines swapped
            if (at < lines.size()) std::swap(lines[at], lines[rnd.below(lines.size())]);
            break;
        case 5: // a digit changed inside a line
            if (at < lines.size() && !lines[at].empty())
                lines[at][rnd.below(lines[at].size())] = static_cast<char>('0' + rnd.below(10));
            break;
        default:
            asBytes = true;
            break;
        }
    }
    for (const auto& l : lines)
        bytes.append(l).append("\r\n");
    if (asBytes && !bytes.empty()) { // a raw byte flipped, then maybe cut short
        bytes[rnd.below(bytes.size())] = static_cast<char>(rnd.next() & 0xFF);
        if (rnd.below(2)) bytes.resize(rnd.below(bytes.size()));
    }
    return bytes;
}

// What a read file does to the window always lies within the controls' ranges.
void expectInRange(const ProjectData& data) {
    App app;
    applyProject(app, data);
    for (const Control* c : app.w.all()) {
        if (c->kind == ControlKind::ComboBox) {
            EXPECT_GE(c->itemIndex, 0) << c->name;
            EXPECT_LT(c->itemIndex, static_cast<int>(c->items.size())) << c->name;
        }
        if (c->kind == ControlKind::UpDown) {
            EXPECT_GE(c->position, c->minimum) << c->name;
            EXPECT_LE(c->position, c->maximum) << c->name;
        }
    }
    EXPECT_GE(app.Przeszkody.entries().size(), 1u);
}

TEST(ProjectDamagedFiles, EveryTruncationReadsOrFailsCleanly) {
    const std::string base = goodFile();
    size_t read = 0;
    for (size_t n = 0; n <= base.size(); ++n) {
        const auto data = parseProject(std::string_view(base).substr(0, n));
        if (!data) continue;
        ++read;
        expectInRange(*data);
        if (::testing::Test::HasFailure()) FAIL() << "cut at byte " << n;
    }
    // Cuts at record boundaries and inside one-line records read; cuts inside a memo or the
    // obstacle list do not.
    EXPECT_GT(read, base.size() / 3);
    EXPECT_LT(read, base.size());
}

TEST(ProjectDamagedFiles, MutatedFilesReadOrFailAndOpenWholeOrNotAtAll) {
    const std::string base = goodFile();
    Random rnd(0x4B5245544F53ull);
    test::TempDir dir;
    kretos::testing::FakeDialogs dialogs;
    size_t failed = 0, opened = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string bytes = mutate(base, rnd);
        const auto data = parseProject(bytes);
        if (data)
            expectInRange(*data);
        else
            ++failed;

        if (i % 20 != 0) continue;
        // The whole way through the menu command: all of it or nothing.
        App app{&dialogs};
        app.w.LE_Dz.text = "przed";
        app.w.LE_DopNapZgin.text = "217,50";
        const ProjectData before = collectProject(app);
        const std::string path = dir.file("m" + std::to_string(i) + ".krt");
        test::writeBytes(path, bytes);
        dialogs.messages.clear();
        dialogs.openName = path;
        Menu_Otworz(app);
        if (data) {
            ++opened;
            EXPECT_TRUE(dialogs.messages.empty());
            App expected;
            applyProject(expected, *data);
            EXPECT_TRUE(test::sameProject(collectProject(app), collectProject(expected)));
            EXPECT_EQ(app.w.LE_DopNapZgin.text, "");
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(dialogs.messages[0].starts_with("Błąd otwarcia pliku!\n"))
                << dialogs.messages[0];
            EXPECT_TRUE(test::sameProject(collectProject(app), before));
            EXPECT_EQ(app.w.LE_DopNapZgin.text, "217,50");
        }
        if (::testing::Test::HasFailure()) FAIL() << "mutant " << i << ":\n" << bytes;
    }
    // Both outcomes are exercised in earnest.
    EXPECT_GT(failed, 1000u);
    EXPECT_LT(failed, 5000u);
    EXPECT_GT(opened, 20u);
}

} // namespace
} // namespace kretos
