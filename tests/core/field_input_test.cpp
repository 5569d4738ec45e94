/*
 * Follows a text from typed keys to the value left in an input field. Each key goes through
 * filterKey with the field's rule from findField, and the result lets text in, drops the key or
 * names the next field for Enter. When a field is left, onExit works on the text of its control in
 * App: an empty text gets the field's default, and a readable number is rewritten to the field's
 * pattern. The table test guards what both rely on, that names lead to known rules and controls.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/events.h"
#include "case_names.h"
#include "input/field_input.h"
#include "input/field_table.h"
#include "math/errors.h"
#include "test_support.h"

namespace kretos {
namespace {

// Types a string into a field through the key filter, as the gui does.
std::string typeInto(std::string text, const char* field, std::u32string keys,
                     const FormatSettings& fs = {}) {
    // The result is dereferenced unchecked, so the name must be one the field table holds.
    const FieldRule& f = *findField(field);
    for (char32_t ch : keys) {
        const KeyResult r = filterKey(f, text, ch, fs);
        // Appends r.insert instead of the typed character, because the filter may swap it: a typed
        // point comes back as a comma under the default settings. Any action but Pass leaves the
        // text as it was.
        if (r.action == KeyResult::Pass) text += r.insert;
    }
    return text;
}

TEST(KeyFilter, OneDecimalSeparatorDigitsAndMinusOnlyInTemperatures) {
    EXPECT_EQ(typeInto("", "LE_GrS", U"12.5"), "12,5");
    EXPECT_EQ(typeInto("12,5", "LE_GrS", U",.3"), "12,53");
    EXPECT_EQ(typeInto("", "LE_GrS", U"1.5", test::pointSettings()), "1.5");
    EXPECT_EQ(typeInto("", "LE_Dz", U"-1a b2"), "12");
    // A minus is not judged by its place or number, so a text like "1-2" can be typed and is only
    // refused when onExit converts it.
    EXPECT_EQ(typeInto("", "LE_TempMont", U"-5-"), "-5-");
    EXPECT_EQ(typeInto("", "LE_TempEkspl", U"-7"), "-7");
    EXPECT_EQ(typeInto("", "LE_WysokGrunt", U"-7"), "7");
    EXPECT_EQ(filterKey(*findField("LE_Dz"), "1", kBackspace, {}).action, KeyResult::Pass);
    EXPECT_EQ(filterKey(*findField("LE_Dz"), "1", 3 /* Ctrl+C */, {}).action, KeyResult::Discard);
}

// The separator rule reads the text that stays beside the typed character (the gui leaves out
// the selection the character replaces).
TEST(KeyFilter, SeparatorIsJudgedOnTheKeptText) {
    struct Case {
        const char* field;
        const char* kept;
        char32_t ch;
        KeyResult::Action action;
    };
    // "0300" is what stays of "0,300" while its comma is selected, so a new separator may pass
    // there, whereas "0," already keeps one.
    for (const Case c : {Case{"LE_WspPoissona", "", U',', KeyResult::Pass},
                         Case{"LE_WspPoissona", "0,", U'.', KeyResult::Discard},
                         Case{"LE_WspPoissona", "0300", U'.', KeyResult::Pass},
                         Case{"LE_TempMont", "-", U',', KeyResult::Pass},
                         Case{"LE_TempMont", "-5,5", U'-', KeyResult::Pass},
                         Case{"LE_Dz", "", U'-', KeyResult::Discard}}) {
        const KeyResult r = filterKey(*findField(c.field), c.kept, c.ch, {});
        EXPECT_EQ(r.action, c.action) << c.field << " kept \"" << c.kept << "\"";
        // Apart from the minus, each passing case types a separator, and that must come out as a
        // comma whichever one was typed.
        if (r.action == KeyResult::Pass && c.ch != U'-') {
            EXPECT_EQ(r.insert, ",");
        }
    }
}

TEST(KeyFilter, EnterFollowsTheFocusChains) {
    struct Case {
        const char* from;
        const char* to;
    };
    // The two obstacle fields name each other, so repeated Enter alternates between them.
    for (const Case c :
         {Case{"LE_WspBezpiecz", "LE_Dz"}, Case{"LE_Dz", "LE_GrS"},
          Case{"LE_Traj_beta", "LE_WprowOdlegPrzesz"}, Case{"LE_ZaglPrzesz", "LE_WprowOdlegPrzesz"},
          Case{"LE_WprowOdlegPrzesz", "LE_ZaglPrzesz"}, Case{"LE_CisnWewnR", "LE_TempMont"}}) {
        const KeyResult r = filterKey(*findField(c.from), "", kEnter, {});
        EXPECT_EQ(r.action, KeyResult::FocusNext);
        EXPECT_STREQ(r.next, c.to) << c.from;
    }
}

TEST(FieldTable, EveryChainLeadsToAFieldAndEveryFieldHasAControl) {
    App app;
    for (const FieldRule& f : inputFields()) {
        EXPECT_NE(findField(f.next), nullptr) << f.name;
        // Stops at a missing control, since the next line dereferences it.
        ASSERT_NE(app.w.find(f.name), nullptr) << f.name;
        EXPECT_EQ(app.w.find(f.name)->text, f.initialText);
    }
    EXPECT_EQ(app.w.LE_GrS.hint, "Grubość ścianki rury  bez powłoki");
    EXPECT_EQ(app.w.LE_TempMont.caption, "Temp. montażu [°C]: ");
}

struct ExitCase {
    const char* field;
    const char* text;
    const char* expected;
    bool pointSettings = false;
};

class ExitStep : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitStep, PutsTheDefaultThenThePattern) {
    const ExitCase& c = GetParam();
    App app;
    if (c.pointSettings) app.fmt = test::pointSettings();
    app.w.find(c.field)->text = c.text;
    onExit(app, c.field);
    EXPECT_EQ(app.w.find(c.field)->text, c.expected);
}

// A lone separator counts as zero and not as empty: LE_Dz turns "," into "0,0" but "" into
// "168,3". Temperatures become whole numbers with halves going away from zero, "-5,5" to "-6" and
// "2,5" to "3".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStep,
    ::testing::Values(ExitCase{"LE_Dz", "", "168,3"}, ExitCase{"LE_GrS", "", "4,5"},
                      ExitCase{"LE_TempMont", "", "0"}, ExitCase{"LE_Dz", ",", "0,0"},
                      ExitCase{"LE_Dz", ".", "0,0"}, ExitCase{"LE_GrS", "12,5", "12,5"},
                      ExitCase{"LE_GrS", "12.5", "12,5"}, ExitCase{"LE_CisnHK", "12,", "12,00"},
                      ExitCase{"LE_WspPoissona", ",5", "0,500"},
                      ExitCase{"LE_TempMont", "-5,4", "-5"}, ExitCase{"LE_TempMont", "-5,5", "-6"},
                      ExitCase{"LE_TempEkspl", "2,5", "3"},
                      ExitCase{"LE_WspPoissona", "0,300", "0.300", true},
                      ExitCase{"LE_ZaglPrzesz", "", "0,0"},
                      ExitCase{"LE_WprowOdlegPrzesz", "100", "100,0"}),
    kretos::testing::namedBy([](const ExitCase& c) {
        return std::string(c.field) + " " + (*c.text ? c.text : "empty") +
               (c.pointSettings ? " point" : "");
    }));

TEST(ExitStep, AnUnreadableTextStaysAndRaisesTheConversionError) {
    for (const char* text : {"-", "1-2", "1.234,5"}) {
        App app;
        app.w.LE_TempMont.text = text;
        EXPECT_THROW(onExit(app, "LE_TempMont"), ConvertError) << text;
        // The control may be written only after the conversion succeeds, or the user's text would
        // be lost with the error.
        EXPECT_EQ(app.w.LE_TempMont.text, text);
    }
}

TEST(ExitStep, LeavingTheCoverMarksItAsTheUsersEvenUnchanged) {
    App app;
    EXPECT_EQ(app.g.przykGRecznie, 0);
    onExit(app, "LE_WysokGrunt");
    EXPECT_EQ(app.g.przykGRecznie, 1);
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "0,0");
}

} // namespace
} // namespace kretos
