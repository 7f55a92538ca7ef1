#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace zarn {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunCli(std::vector<std::string> args, const std::string& input = "",
               const std::filesystem::path& folder = ZARN_PROGRAM_DIR) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::Run(args, folder, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, ConvertPrintsTheResultText) {
    const Outcome o = RunCli({"convert", "100", "degree celsius", "DEGREE FAHRENHEIT"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "212.0000000\n");
    EXPECT_EQ(o.err, "");
}

TEST(Cli, ConvertReportsNumbersUsageAndUnknownUnitsByExitStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"not a number", {"convert", "12a", "kelvin", "degree Reaumur"}, 1, "<invalid number>\n"},
        {"blanks alone", {"convert", "--", "   ", "feet", "meter"}, 1, "<invalid number>\n"},
        {"placeholder leaves the result empty", {"convert", "<...>", "kelvin", "kelvin"}, 1, "\n"},
        {"negative value after --", {"convert", "--", "-40", "degree Celsius", "degree Fahrenheit"}, 0,
         "-40.0000000\n"},
        {"unknown unit", {"convert", "1", "kelvin", "furlong"}, 2, ""},
        {"prefix of a name", {"convert", "1", "kelv", "kelvin"}, 2, ""},
        {"missing operand", {"convert", "1", "kelvin"}, 2, ""},
        {"unknown option", {"convert", "--colour", "1", "kelvin", "kelvin"}, 2, ""},
        {"option without value", {"convert", "1", "kelvin", "kelvin", "--category"}, 2, ""},
        {"category that does not hold the units",
         {"convert", "--category", "Length", "1", "kelvin", "kelvin"}, 2, ""},
        {"unknown command", {"frobnicate"}, 2, ""},
        {"no command", {}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCli(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        if (c.status == 2) {
            EXPECT_NE(o.err, "");
        }
    }
}

TEST(Cli, ConvertReadsEachLineOfStandardInput) {
    const Outcome o = RunCli({"convert", "-", "degree Celsius", "kelvin"}, "0\r\n100\nwarm\n\n");
    EXPECT_EQ(o.out, "273.1500000\n373.1500000\n<invalid number>\n273.1500000\n");
    EXPECT_EQ(o.status, 1);
}

TEST(Cli, CategoriesListsTheSortedNamesWithTheirTabs) {
    const Outcome o = RunCli({"categories"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find("Area"))),
              "Acceleration\tAcceleration\nAngeles\tAngles\nArea\tArea");
    EXPECT_NE(o.out.find("\nFlow Rate\tMass, Mole, Volume\nForce\tForce\n"), std::string::npos);
    EXPECT_NE(o.out.find("\nViscosity\tDynamic, Kinematic\nVolume\tVolume\n"), std::string::npos);
}

TEST(Cli, UnitsListsAPageByNameOrBySize) {
    EXPECT_EQ(RunCli({"units", "temperature"}).out,
              "degree Celsius\ndegree Fahrenheit\ndegree Rankine\ndegree Reaumur\nkelvin\n");
    EXPECT_EQ(RunCli({"units", "Temperature", "--by-size"}).out,
              "degree Celsius\ndegree Fahrenheit\ndegree Rankine\ndegree Reaumur\nkelvin\n");
    EXPECT_EQ(RunCli({"units", "Nowhere"}).status, 2);
}

TEST(Cli, ExportPrintsEveryRowInDeliveredOrder) {
    const Outcome o = RunCli({"export"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "category\tsubtype\ttable\trow\tname\tfactor");
    EXPECT_NE(o.out.find("Temperature\tTemperature\tbasic\t4\tkelvin\t4\n"), std::string::npos);
}

TEST(Cli, FailsWithTheCorruptionMessageWithoutTheNameFile) {
    const Outcome o = RunCli({"categories"}, "", std::filesystem::temp_directory_path() / "zarn-no-such-folder");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Zarn corrupted. Please reinstall the software.\n");
}

TEST(Cli, HelpAndVersionNeedNoNameFile) {
    const auto folder = std::filesystem::temp_directory_path() / "zarn-no-such-folder";
    EXPECT_EQ(RunCli({"--version"}, "", folder).out, "zarn-cli 1.0\n");
    const Outcome help = RunCli({"--help"}, "", folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("convert"), std::string::npos);
}

}  // namespace
}  // namespace zarn
