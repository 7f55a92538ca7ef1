#include <fcntl.h>
#include <unistd.h>

#include <istream>
#include <new>
#include <ostream>

#include "catalogue/program_folder.h"
#include "cli/cli.h"
#include "cli/fd_stream.h"

namespace {

// A standard descriptor left closed by the caller is taken by /dev/null, open
// in the other direction, so that using it still fails ("Bad file
// descriptor") and no file the program opens (the index it builds) can take
// its number and receive the program's output.
void TakeClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        const int taken = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (taken != fd && taken != -1) ::close(taken);
    }
}

}  // namespace

int main(int argc, char** argv) {
    TakeClosedStandardDescriptors();
    try {
        zarn::cli::FdStreamBuf inBuffer(STDIN_FILENO), outBuffer(STDOUT_FILENO), errBuffer(STDERR_FILENO);
        inBuffer.FlushBeforeReading(&outBuffer);
        std::istream in(&inBuffer);
        std::ostream out(&outBuffer), err(&errBuffer);
        const std::vector<std::string> args(argv + 1, argv + argc);
        return zarn::cli::Run(args, zarn::ProgramFolder(), in, out, err);
    } catch (const std::bad_alloc&) {
        constexpr char kMessage[] = "zarn-cli: out of memory\n";
        [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        return 2;
    }
}
