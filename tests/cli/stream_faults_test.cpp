/*
 * Checks how convert, export, version and help react when a stream fails at the operating-system
 * level. RunWritingTo sends standard output to a descriptor, and RunReadingFrom reads standard
 * input from one. Each wraps the descriptor in an FdStreamBuf and calls cli::Run with the build
 * tree's program folder. The descriptors used are /dev/full, a pipe whose read end is closed and a
 * directory. A write or read failure must end with status 2 and a message that gives the system's
 * reason.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/fd_stream.h"
#include "search/search_test_support.h"

namespace zarn {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs zarn-cli with standard output going to the descriptor `outFd`.
Outcome RunWritingTo(int outFd, const std::vector<std::string>& args) {
    cli::FdStreamBuf outBuffer(outFd);
    std::ostream out(&outBuffer);
    std::istringstream in;
    std::ostringstream err;
    // Output goes to the descriptor, so only the error text is captured, and `out` in the result
    // stays empty.
    const int status = cli::Run(args, ZARN_PROGRAM_DIR, in, out, err);
    return {status, "", err.str()};
}

// Runs zarn-cli with standard input read from the descriptor `inFd`.
Outcome RunReadingFrom(int inFd, const std::vector<std::string>& args) {
    cli::FdStreamBuf inBuffer(inFd);
    std::istream in(&inBuffer);
    std::ostringstream out, err;
    // Both output and error are captured as strings, because only the input comes from the
    // descriptor.
    const int status = cli::Run(args, ZARN_PROGRAM_DIR, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CliStreams, AnOutputThatCannotBeWrittenIsAFailureWithItsReason) {
    const std::vector<std::vector<std::string>> commands = {
        {"export"}, {"convert", "1", "kelvin", "kelvin"}, {"--version"}, {"find", "--help"}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        // A new descriptor for each command, so one command's failed writes cannot affect the
        // next.
        const int full = ::open("/dev/full", O_WRONLY);
        ASSERT_NE(full, -1);
        const Outcome o = RunWritingTo(full, args);
        ::close(full);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "zarn-cli: write error: No space left on device\n");
    }
}

TEST(CliStreams, APipeWhoseReaderHasGoneIsAFailureWhenTheSignalIsIgnored) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // SIGPIPE is ignored so that the write into the pipe with no reader fails with EPIPE instead
    // of ending the process.
    struct sigaction ignore {}, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    const Outcome o = RunWritingTo(ends[1], {"export"});
    ::sigaction(SIGPIPE, &previous, nullptr);
    ::close(ends[1]);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "zarn-cli: write error: Broken pipe\n");
}

TEST(CliStreams, AnInputThatCannotBeReadIsAFailureWithItsReason) {
    test::TempFolder folder;
    const int directory = ::open(folder.Path().c_str(), O_RDONLY);
    ASSERT_NE(directory, -1);
    // A read from a directory fails with EISDIR before any value is converted.
    const Outcome o = RunReadingFrom(directory, {"convert", "-", "kelvin", "kelvin"});
    ::close(directory);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "zarn-cli: read error: Is a directory\n");
}

// Lines of up to 1 MiB are judged whole; a longer one is no number, and the
// lines after it are read as usual.
TEST(CliStreams, AnInputLineLongerThanTheBoundIsNoNumber) {
    constexpr std::size_t kBound = 1024 * 1024;
    const std::string one = std::string(kBound - 1, '0') + "1";
    const std::string input = "2\n" + one + "\n" + one + "\r\n" + "0" + one + "\n" + one + "\r\r\n3";
    std::istringstream in(input);
    std::ostringstream out, err;
    // The two over-long lines give status 1, not 2. An over-long line is a bad value, not an input
    // error, so the error text stays empty.
    EXPECT_EQ(cli::Run({"convert", "-", "kelvin", "kelvin"}, ZARN_PROGRAM_DIR, in, out, err), 1);
    EXPECT_EQ(out.str(), "2.0000000\n1.0000000\n1.0000000\n<invalid number>\n<invalid number>\n3.0000000\n");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace zarn
