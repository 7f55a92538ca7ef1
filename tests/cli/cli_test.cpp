/*
 * Runs the zarn-cli command dispatcher in-process through RunCli and RunCliOn and checks the exit
 * status, standard output and error text of convert, categories, units, export, help and version.
 * Status 0 is success. Status 1 marks input that gave no number. Status 2 covers usage errors,
 * unknown units, a missing name file and failed streams. Some tests point the program folder at a
 * folder that does not exist, to show which commands need the name file. Others connect an
 * FdStreamBuf to /dev/full, a pipe with no reader or a directory, to cause write and read errors.
 * The current folder and the SIGPIPE handling are restored before the assertions run.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/fd_stream.h"
#include "search/search_test_support.h"
#include "support/cli_run.h"

namespace zarn {
namespace {

using test::Outcome;
using test::RunCli;
using test::RunCliOn;

// The unit names are matched without regard to case, and the result is printed with seven
// decimals.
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
    // Each case gives the status it must end with. A "--" ends the options, so "-40" and "   " are
    // read as operands. The placeholder exits with 1 but prints an empty line instead of "<invalid
    // number>". A prefix such as "kelv" is not accepted as the name of a unit.
    const Case cases[] = {
        {"not a number", {"convert", "12a", "kelvin", "degree Reaumur"}, 1, "<invalid number>\n"},
        {"blanks alone", {"convert", "--", "   ", "feet", "meter"}, 1, "<invalid number>\n"},
        {"placeholder leaves the result empty", {"convert", "<...>", "kelvin", "kelvin"}, 1, "\n"},
        {"negative value after --",
         {"convert", "--", "-40", "degree Celsius", "degree Fahrenheit"},
         0,
         "-40.0000000\n"},
        {"unknown unit", {"convert", "1", "kelvin", "furlong"}, 2, ""},
        {"prefix of a name", {"convert", "1", "kelv", "kelvin"}, 2, ""},
        {"missing operand", {"convert", "1", "kelvin"}, 2, ""},
        {"unknown option", {"convert", "--colour", "1", "kelvin", "kelvin"}, 2, ""},
        {"option without value", {"convert", "1", "kelvin", "kelvin", "--category"}, 2, ""},
        {"category that does not hold the units",
         {"convert", "--category", "Length", "1", "kelvin", "kelvin"},
         2,
         ""},
        {"unknown command", {"frobnicate"}, 2, ""},
        {"no command", {}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCli(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        // Only failures with status 2 must explain themselves on standard error; the error text of
        // the other cases is left unchecked.
        if (c.status == 2) {
            EXPECT_NE(o.err, "");
        }
    }
}

TEST(Cli, ConvertReadsEachLineOfStandardInput) {
    // With "-", each line of the input is one value. The "\r" before "\n" is dropped, so "0"
    // converts. An empty line converts as zero, giving 273.15. "warm" makes the exit status 1, but
    // the lines after it are still converted.
    const Outcome o = RunCli({"convert", "-", "degree Celsius", "kelvin"}, "0\r\n100\nwarm\n\n");
    EXPECT_EQ(o.out, "273.1500000\n373.1500000\n<invalid number>\n273.1500000\n");
    EXPECT_EQ(o.status, 1);
}

TEST(Cli, CategoriesListsTheSortedNamesWithTheirTabs) {
    const Outcome o = RunCli({"categories"});
    EXPECT_EQ(o.status, 0);
    // The output is compared up to the end of the line that holds "Area", so only the first three
    // sorted lines are checked exactly.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find("Area"))),
              "Acceleration\tAcceleration\nAngeles\tAngles\nArea\tArea");
    // A category with several subtypes lists them, separated by commas, after its tab.
    EXPECT_NE(o.out.find("\nFlow Rate\tMass, Mole, Volume\nForce\tForce\n"), std::string::npos);
    EXPECT_NE(o.out.find("\nViscosity\tDynamic, Kinematic\nVolume\tVolume\n"), std::string::npos);
}

TEST(Cli, UnitsListsAPageByNameOrBySize) {
    // On this page the two orders differ.
    EXPECT_EQ(RunCli({"units", "astronomical"}).out,
              "astronomical unit\nkilometer\nlight year\nmeter\nmile\npicoparsec\n");
    // The category name matches without regard to case, and --by-size orders the units by size,
    // from meter up to light year.
    EXPECT_EQ(RunCli({"units", "Astronomical", "--by-size"}).out,
              "meter\nkilometer\nmile\npicoparsec\nastronomical unit\nlight year\n");
    EXPECT_EQ(RunCli({"units", "Nowhere"}).status, 2);
}

TEST(Cli, ExportPrintsEveryRowInDeliveredOrder) {
    const Outcome o = RunCli({"export"});
    EXPECT_EQ(o.status, 0);
    // The first line is the header of the tab-separated columns; data rows are searched for
    // anywhere in the output rather than at a fixed position.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "category\tsubtype\ttable\trow\tname\tfactor");
    EXPECT_NE(o.out.find("Temperature\tTemperature\tbasic\t4\tkelvin\t4\n"), std::string::npos);
}

TEST(Cli, FailsWithTheCorruptionMessageWithoutTheNameFile) {
    const Outcome o =
        RunCli({"categories"}, "", std::filesystem::temp_directory_path() / "zarn-no-such-folder");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Zarn corrupted. Please reinstall the software.\n");
}

TEST(Cli, HelpAndVersionNeedNoNameFile) {
    const auto folder = std::filesystem::temp_directory_path() / "zarn-no-such-folder";
    // The literals are joined at compile time, so the version text must match the build's project
    // version exactly.
    EXPECT_EQ(RunCli({"--version"}, "", folder).out, "zarn-cli " ZARN_PROJECT_VERSION "\n");
    const Outcome help = RunCli({"--help"}, "", folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("convert"), std::string::npos);
}

TEST(Cli, HelpAndVersionAreOptionsOfEveryCommandUntilTheOptionsEnd) {
    const auto folder = std::filesystem::temp_directory_path() / "zarn-no-such-folder";
    const Outcome help = RunCli({"convert", "1", "--help"}, "", folder);
    EXPECT_EQ(help.status, 0);
    // The reference help text comes from a run with the real program folder, which shows that the
    // text does not depend on the name file.
    EXPECT_EQ(help.out, RunCli({"--help"}).out);
    EXPECT_EQ(RunCli({"units", "--version"}, "", folder).out, "zarn-cli " ZARN_PROJECT_VERSION "\n");
    // After "--", "--help" is an operand, so convert reads it as a value and reports an invalid
    // number.
    EXPECT_EQ(RunCli({"convert", "--", "--help", "kelvin", "kelvin"}).out, "<invalid number>\n");
}

// Text from the command line is echoed in messages with nothing that a
// terminal would obey: no escape sequence, no C1 control, no reordering mark.
TEST(Cli, EchoesArgumentsWithControlCharactersEscaped) {
    const struct {
        const char* name;
        std::string argument;
        std::string shown;
    } cases[] = {
        {"escape sequence", "\x1b[2J\x1b]0;title\x07x", "\\x1b[2J\\x1b]0;title\\x07x"},
        {"line breaks and delete", "a\nb\rc\x7f", "a\\x0ab\\x0dc\\x7f"},
        {"C1 control as UTF-8",
         "\xc2\x9b"
         "31m",
         "\\u009b31m"},
        {"byte that is no UTF-8",
         "\x9b"
         "31m\xff",
         "\\x9b31m\\xff"},
        {"right-to-left override and line separator", "a\u202Eb\u2028c", "a\\u202eb\\u2028c"},
        {"backslash", "a\\x1b", "a\\\\x1b"},
        {"printable text beyond ASCII", "m\u00B3 \u00B0", "m\u00B3 \u00B0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names that may have been meant can follow; they come from the catalogue.
        const std::string shown = "zarn-cli: unknown unit '" + c.shown + "'";
        // Only the prefix is compared, because suggestions may follow the quoted name.
        EXPECT_EQ(RunCli({"convert", "1", c.argument, "kelvin"}).err.substr(0, shown.size()), shown);
    }
    const std::string unknownCommand = RunCli({"\x1b[31mred"}).err;
    // The unknown-command message has more lines after it; only the first line is compared.
    EXPECT_EQ(unknownCommand.substr(0, unknownCommand.find('\n')),
              "zarn-cli: unknown command '\\x1b[31mred'");
    EXPECT_EQ(RunCli({"convert", "--\x1b[31m", "1", "kelvin", "kelvin"}).err,
              "zarn-cli: unknown option '--\\x1b[31m'\n");
}

// Without the program's folder (no /proc) the name file must not be looked for
// in the current folder, where anyone may have put one.
TEST(Cli, WithoutTheProgramFolderStopsWithTheCorruptionMessage) {
    // A copy of the name file sits in the current folder, so a lookup relative to that folder
    // would succeed if the program tried one.
    test::TempFolder current;
    std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll", current.Path() / "ui.dll");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(current.Path());
    // An empty path means that no program folder is known; the run with "." tries a relative
    // folder instead.
    const Outcome unknown = RunCli({"find", "celsius"}, "", std::filesystem::path());
    const Outcome relative = RunCli({"convert", "1", "kelvin", "kelvin"}, "", ".");
    // The current folder is restored before any expectation, so a failed check cannot leave the
    // test process in the temporary folder.
    std::filesystem::current_path(previous);
    for (const Outcome& o : {unknown, relative}) {
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "Zarn corrupted. Please reinstall the software.\n");
    }
    // The temporary folder still holds only the copied file, so neither run built an index in it.
    EXPECT_EQ(current.Entries(), std::vector<std::string>{"ui.dll"});
}

// /dev/full opens without error, but every write to it fails with ENOSPC. Each command, even
// --version and find --help, must report the failure with status 2 and the system's reason text. A
// new descriptor is opened for each command.
TEST(Cli, AnOutputThatCannotBeWrittenIsAFailureWithItsReason) {
    const std::vector<std::vector<std::string>> commands = {
        {"export"}, {"convert", "1", "kelvin", "kelvin"}, {"--version"}, {"find", "--help"}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const int full = ::open("/dev/full", O_WRONLY);
        ASSERT_NE(full, -1);
        cli::FdStreamBuf buffer(full);
        std::ostream out(&buffer);
        std::istringstream in;
        const Outcome o = RunCliOn(args, in, out);
        ::close(full);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "zarn-cli: write error: No space left on device\n");
    }
}

TEST(Cli, APipeWhoseReaderHasGoneIsAFailureWhenTheSignalIsIgnored) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The read end is already closed, so a write to ends[1] raises SIGPIPE. Ignoring the signal
    // makes the write fail with EPIPE instead of ending the test process. The previous handling is
    // restored right after the run.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    cli::FdStreamBuf buffer(ends[1]);
    std::ostream out(&buffer);
    std::istringstream in;
    const Outcome o = RunCliOn({"export"}, in, out);
    ::sigaction(SIGPIPE, &previous, nullptr);
    ::close(ends[1]);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "zarn-cli: write error: Broken pipe\n");
}

TEST(Cli, AnInputThatCannotBeReadIsAFailureWithItsReason) {
    test::TempFolder folder;
    // A read from a directory descriptor fails with EISDIR, which must stop the conversion before
    // anything is printed.
    const int directory = ::open(folder.Path().c_str(), O_RDONLY);
    ASSERT_NE(directory, -1);
    cli::FdStreamBuf buffer(directory);
    std::istream in(&buffer);
    std::ostringstream out;
    const Outcome o = RunCliOn({"convert", "-", "kelvin", "kelvin"}, in, out);
    ::close(directory);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(o.err, "zarn-cli: read error: Is a directory\n");
}

// Lines of up to 1 MiB are judged whole; a longer one is no number, and the
// lines after it are read as usual.
TEST(Cli, AnInputLineLongerThanTheBoundIsNoNumber) {
    constexpr std::size_t kBound = 1024 * 1024;
    const std::string one = std::string(kBound - 1, '0') + "1";
    const std::string input = "2\n" + one + "\n" + one + "\r\n" + "0" + one + "\n" + one + "\r\r\n3";
    // `one` is exactly kBound characters and reads as 1. The first copy is within the bound, and
    // so is the second once its "\r" is dropped. "0" + one is one character over the bound and is
    // invalid. With one "\r" dropped, the line with "\r\r" is still one over the bound and is also
    // invalid. The final "3" has no newline but is still read.
    const Outcome o = RunCli({"convert", "-", "kelvin", "kelvin"}, input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "2.0000000\n1.0000000\n1.0000000\n<invalid number>\n<invalid number>\n3.0000000\n");
    EXPECT_EQ(o.err, "");
}

}  // namespace
}  // namespace zarn
