#pragma once

#include <array>
#include <ios>
#include <streambuf>
#include <system_error>

namespace zarn::cli {

// A buffer that reads or writes one file descriptor directly (one direction
// per buffer) and keeps the reason of its first failure, which the standard
// streams lose: a failed read looks like the end of the input there, and a
// failed write keeps no reason.
class FdStreamBuf : public std::streambuf {
public:
    explicit FdStreamBuf(int fd);
    ~FdStreamBuf() override;
    FdStreamBuf(const FdStreamBuf&) = delete;
    FdStreamBuf& operator=(const FdStreamBuf&) = delete;

    // Output waiting in `buffer` is written before every read that may wait,
    // so that a line typed at a terminal gets its answer before the next one.
    void FlushBeforeReading(std::streambuf* buffer) { m_flushBeforeReading = buffer; }
    std::error_code Error() const { return m_error; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WritePending();

    int m_fd;
    std::error_code m_error;
    std::streambuf* m_flushBeforeReading = nullptr;
    std::array<char, 64 * 1024> m_buffer{};
};

// Why reading `in` failed: the reason kept by its buffer, a general I/O error
// when a stream of another kind went bad, nothing when it did not fail.
std::error_code ReadError(const std::istream& in);
// The same for `out`, after writing out what it still holds.
std::error_code WriteError(std::ostream& out);

}  // namespace zarn::cli
