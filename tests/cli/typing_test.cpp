/*
 * Tests how convert reads what the user typed. Symbols and aliases must match in case, while whole
 * names ignore case. Convert also handles --category, pages that disagree, --exact and --explain
 * output, and suggestions for unknown units. ExpectConversions puts "convert" in front of each
 * case and checks the status and output. It also checks that error text appears exactly when the
 * status is 2. The last test shows aliases in units --aliases and in find, which builds its index
 * in a private program folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "search/search_test_support.h"

namespace zarn {
namespace {

using test::Outcome;
using test::RunCli;

// `args` leaves out the command word, which ExpectConversions adds.
struct ConvertCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* out;
};

void ExpectConversions(const std::vector<ConvertCase>& cases) {
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, c.out);
        // Error text must appear exactly when the status is 2; an invalid number, with status 1,
        // is reported only on standard output.
        EXPECT_EQ(o.err.empty(), c.status != 2) << o.err;
    }
}

TEST(ConvertTyping, AcceptsSymbolsWithTheirCaseBesideWholeNames) {
    ExpectConversions({
        {"symbols on both sides", {"3.5", "mi", "km"}, 0, "5.6327041\n"},
        {"temperature symbols", {"100", "degF", "degC"}, 0, "37.7777778\n"},
        {"degree signs and a bare letter", {"0", "°C", "F"}, 0, "32.0000000\n"},
        {"an alias with a space", {"1", "fl oz", "mL"}, 0, "29.5735297\n"},
        {"an alias of an advanced-only unit", {"1", "nmi", "m"}, 0, "1852.0000000\n"},
        {"milli", {"1", "mm", "m"}, 0, "0.0010000\n"},
        {"mega, differing only in case", {"1", "Mm", "m"}, 0, "1000000.0000000\n"},
        {"milligram and megagram", {"1", "Mg", "mg"}, 0, "1000000000.0000000\n"},
        {"byte and bit", {"1", "B", "b"}, 0, "8.0000000\n"},
        {"a symbol in another case is no symbol", {"1", "KM", "m"}, 2, ""},
        {"names still ignore case", {"1", "KILOMETER", "mi"}, 0, "0.6213712\n"},
        // "gal" names a unit of acceleration and abbreviates the US gallon.
        {"an alias where no unit has its name", {"1", "gal", "L"}, 0, "3.7854118\n"},
        {"a name wins over an alias on its page", {"1", "gal", "m/s2"}, 0, "0.0100000\n"},
        {"an alias outside its category", {"--category", "Astronomical", "1", "km", "mile"}, 2, ""},
        {"aliases of two categories", {"1", "kg", "km"}, 2, ""},
    });
}

TEST(ConvertTyping, PrintsOneAnswerWherePagesAgreeAndNamesThemWhereTheyDiffer) {
    ExpectConversions({
        {"Length and Astronomical agree", {"1", "mile", "kilometer"}, 0, "1.6093440\n"},
        {"a chosen page", {"--category", "astronomical", "1", "mile", "meter"}, 0, "1609.3440000\n"},
        {"an invalid number is the same everywhere", {"x", "mile", "kilometer"}, 1, "<invalid number>\n"},
    });
    // Mile to meter differs in the last digits between the two pages, so nothing is printed. The
    // error lists each page with its result and asks for --category and --subtype.
    const Outcome differ = RunCli({"convert", "1", "mile", "meter"});
    EXPECT_EQ(differ.status, 2);
    EXPECT_EQ(differ.out, "");
    EXPECT_EQ(differ.err,
              "zarn-cli: the units are on several pages that give different results for '1'; choose one with "
              "--category and --subtype:\n"
              "  Length\tLength\t1609.3440199\n"
              "  Astronomical\tAstronomical\t1609.3440000\n");
}

TEST(ConvertTyping, DecidesEachInputLineOnItsOwn) {
    // Each line is decided alone. "0" agrees on both pages, "1" is in conflict and prints an empty
    // line, and "x" is invalid. The worst outcome, 2, becomes the exit status, and only '1' is
    // named in the error.
    const Outcome o = RunCli({"convert", "-", "mile", "meter"}, "0\n1\nx\n");
    EXPECT_EQ(o.out, "0.0000000\n\n<invalid number>\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("different results for '1'"), std::string::npos);
    EXPECT_EQ(o.err.find("for '0'"), std::string::npos);
}

TEST(ConvertTyping, ExactPrintsTheShortestTextThatReadsBackAndExplainTheLineInWords) {
    ExpectConversions({
        {"exact", {"--exact", "0.1", "m", "ft"}, 0, "0.32808398950131235\n"},
        {"exact, short", {"--exact", "1", "ft", "m"}, 0, "0.3048\n"},
        {"exact, large", {"--exact", "1e300", "km", "m"}, 0, "1e+303\n"},
        {"exact, not a number", {"--exact", "1x", "ft", "m"}, 1, "<invalid number>\n"},
        {"exact, overflow", {"--exact", "1e308", "km", "m"}, 1, "<invalid number>\n"},
        {"explain", {"--explain", "3.5", "mi", "km"}, 0, "3.5 mile = 5.63270407 kilometer\n"},
        {"explain, not a number", {"--explain", "warm", "K", "C"}, 1, "<invalid number>\n"},
        {"exact and explain together", {"--exact", "--explain", "1", "m", "ft"}, 2, ""},
    });
    // In batch mode, --explain affects only the first line. The empty line converts as zero in the
    // plain format, and "warm" is still invalid.
    const Outcome batch = RunCli({"convert", "--explain", "-", "degC", "K"}, "1\n\nwarm\n");
    EXPECT_EQ(batch.out, "1 degree Celsius = 274.15 kelvin\n273.1500000\n<invalid number>\n");
}

TEST(ConvertTyping, SuggestsTheNearestNamesForAnUnknownUnit) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"1", "kilometre", "mile"}, "zarn-cli: unknown unit 'kilometre'; did you mean: kilometer?\n"},
        {{"1", "kelvin", "celcius"}, "zarn-cli: unknown unit 'celcius'; did you mean: degree Celsius?\n"},
        {{"1", "Fahrenheit", "K"}, "zarn-cli: unknown unit 'Fahrenheit'; did you mean: degree Fahrenheit?\n"},
        {{"1", "GHZ", "Hz"}, "zarn-cli: unknown unit 'GHZ'; did you mean: GHz, Hz, MHz, THz, kHz?\n"},
        {{"--category", "Length", "1", "kilometre", "m"},
         "zarn-cli: unknown unit 'kilometre'; did you mean: kilometer?\n"},
        {{"--category", "Speed", "1", "kilometre", "m/s"}, "zarn-cli: unknown unit 'kilometre'\n"},
        {{"--category", "Length", "1", "kg", "m"}, "zarn-cli: no page holds both units 'kg' and 'm'\n"},
        {{"1", "xyzzy", "m"}, "zarn-cli: unknown unit 'xyzzy'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, c.err);
    }
    // Symbols that differ only in case are all offered, at most five.
    EXPECT_EQ(RunCli({"convert", "1", "MM", "m"}).err,
              "zarn-cli: unknown unit 'MM'; did you mean: Mm, mm, mm2, mm², mmHg?\n");
}

TEST(ConvertTyping, UnitsAndFindShowTheAliases) {
    const std::string length = RunCli({"units", "Length", "--aliases"}).out;
    // Each line of --aliases is the alias, a tab, then the full name, in the page's order.
    EXPECT_EQ(length.substr(0, length.find("cm")), "m\tmeter\nkm\tkilometer\n");
    EXPECT_NE(length.find("\nnmi\tmile [nautical, international]\n"), std::string::npos);
    EXPECT_EQ(RunCli({"units", "Flow Rate", "Mole", "--aliases"}).out, "mol/s\tmole/second\n");
    // find builds its index in a program folder of its own.
    test::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll", folder.Path() / "ui.dll");
    const Outcome found = RunCli({"find", "KM", "2"}, "", folder.Path());
    EXPECT_EQ(found.status, 0);
    // A unit found through an alias gets the alias as a fourth column. "KM" matches although
    // aliases are case-sensitive in convert.
    EXPECT_EQ(found.out, "Area\tArea\tkilometer\u00B2\tkm2\n");
    const std::string both = RunCli({"find", "cal"}, "", folder.Path()).out;
    const std::size_t name = both.find("Energy\tEnergy\tcalorie\n");
    const std::size_t alias = both.find("Energy\tEnergy\tkilocalorie [thermochemical]\tkcal\n");
    EXPECT_NE(name, std::string::npos);
    EXPECT_NE(alias, std::string::npos);
    EXPECT_LT(name, alias) << "the units found by name come first";
}

}  // namespace
}  // namespace zarn
