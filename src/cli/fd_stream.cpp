#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>
#include <istream>
#include <ostream>

namespace zarn::cli {

FdStreamBuf::FdStreamBuf(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

FdStreamBuf::~FdStreamBuf() { WritePending(); }

FdStreamBuf::int_type FdStreamBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_error) return traits_type::eof();
    if (m_flushBeforeReading) m_flushBeforeReading->pubsync();
    ssize_t got;
    do {
        got = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) m_error = std::error_code(errno, std::generic_category());
    if (got <= 0) return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
    return traits_type::to_int_type(*gptr());
}

FdStreamBuf::int_type FdStreamBuf::overflow(int_type c) {
    if (!WritePending()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdStreamBuf::sync() { return WritePending() ? 0 : -1; }

// Writes the buffered output whole, across short writes and interruptions.
// After a failure nothing more is written and the output is dropped.
bool FdStreamBuf::WritePending() {
    const char* next = pbase();
    while (!m_error && next < pptr()) {
        const ssize_t written = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            m_error = std::error_code(errno, std::generic_category());
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_error;
}

namespace {

std::error_code StreamError(const std::ios& stream, bool failed) {
    if (const auto* buffer = dynamic_cast<const FdStreamBuf*>(stream.rdbuf()); buffer && buffer->Error())
        return buffer->Error();
    return failed ? std::make_error_code(std::errc::io_error) : std::error_code();
}

}  // namespace

std::error_code ReadError(const std::istream& in) { return StreamError(in, in.bad()); }

std::error_code WriteError(std::ostream& out) {
    out.flush();
    return StreamError(out, out.fail());
}

}  // namespace zarn::cli
