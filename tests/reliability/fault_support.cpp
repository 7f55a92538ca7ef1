/*
 * Runs a callback in a forked child process and sends the string it returns back to the parent
 * through a pipe. When the tests run as root, the child first drops to the "nobody" user.
 * GiveToOtherUser and SharedTempFolder prepare files and folders for that same user. Both look the
 * user up through Nobody(), so the owner they set matches the user the child runs as.
 */
#include "fault_support.h"

#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace zarn::test {

namespace {

struct OtherUser {
    uid_t uid;
    gid_t gid;
};

OtherUser Nobody() {
    if (const passwd* entry = ::getpwnam("nobody")) return {entry->pw_uid, entry->pw_gid};
    // Used when no passwd entry named "nobody" exists.
    return {65534, 65534};
}

bool WriteAll(int fd, const std::string& bytes) {
    // Loops until every byte is written, because write may accept only part of the buffer. It
    // retries on EINTR and treats a zero or failed write as failure.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

ChildRun RunAsOtherUser(const std::function<std::string()>& body) {
    int pipeFds[2];
    // On failure the default ChildRun is returned, with finished false and empty output.
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0) {
            const OtherUser user = Nobody();
            // Groups are dropped and the gid is set before setuid, because once the uid is changed
            // the process may no longer change them. Exit code 3 marks a failed switch.
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(3);
        }
        // _exit: the child must not run the parent's exit handlers or flush its streams.
        ::_exit(WriteAll(pipeFds[1], body()) ? 0 : 4);
    }
    ::close(pipeFds[1]);
    ChildRun run;
    char chunk[4096];
    // Reads until end of file. End of file only arrives once the child's write end is closed,
    // which is why the parent closed its own copy first.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        run.output.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Any exit other than a normal exit with status 0 leaves finished false, including 3 (no user
    // switch), 4 (write failed) or death by a signal.
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void GiveToOtherUser(const std::filesystem::path& path, unsigned mode) {
    // Without root, ownership stays as it is and only the mode is applied. A failed chown is
    // ignored.
    if (::geteuid() == 0) {
        const OtherUser user = Nobody();
        (void)::chown(path.c_str(), user.uid, user.gid);
    }
    ::chmod(path.c_str(), mode);
}

SharedTempFolder::SharedTempFolder() {
    // Mode 0755 lets other users enter the folder and read it. This is skipped when the folder has
    // no path.
    if (!Path().empty()) ::chmod(Path().c_str(), 0755);
}

}  // namespace zarn::test
