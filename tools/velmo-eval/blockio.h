// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmo::eval {

/// Answers gathered in memory and written out in large blocks: one system call per block rather
/// than per line. A failed write is remembered; nothing is written after it.
class BlockWriter
{
public:
    explicit BlockWriter(int fd)
        : m_fd(fd)
    { }

    /// Appends `text`, writing the block out once it is large.
    bool append(std::string_view text);
    /// Writes out everything gathered so far; false if the output failed, now or before.
    bool flush();
    /// The error number of the write that failed, 0 while none has.
    int error() const { return m_error; }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    int m_fd;
    std::string m_pending;
    int m_error = 0;
};

/// Lines read in large blocks. Before each read that may wait for the writer of the input,
/// `beforeRead` is called, so that whoever talks to this program one line at a time gets every
/// answer before it has to send the next line.
class LineReader
{
public:
    explicit LineReader(int fd)
        : m_fd(fd)
    { }

    /// The next line without its line break, or false at the end of the input or on a read error
    /// (error() tells apart). The view stays valid until the next call. The last line needs no
    /// line break.
    template<typename BeforeRead> bool next(std::string_view &line, BeforeRead &&beforeRead)
    {
        for (;;) {
            if (takeLine(line))
                return true;
            if (m_ended)
                return m_error == 0 && takeLastLine(line);
            if (!beforeRead())
                return false;
            fill();
        }
    }

    /// The error number of the read that failed, 0 while none has.
    int error() const { return m_error; }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    bool takeLine(std::string_view &line);
    bool takeLastLine(std::string_view &line);
    void fill();

    int m_fd;
    std::string m_buffer;
    std::size_t m_start = 0;
    // Where the search for the next line break goes on from.
    std::size_t m_searched = 0;
    bool m_ended = false;
    int m_error = 0;
};

} // namespace velmo::eval
