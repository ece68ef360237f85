// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/velmo-eval/blockio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#define read _read
#define write _write
#else
#include <unistd.h>
#endif

namespace velmo::eval {

bool BlockWriter::append(std::string_view text)
{
    if (m_error != 0)
        return false;
    m_pending.append(text);
    return m_pending.size() < kBlockSize || flush();
}

bool BlockWriter::flush()
{
    std::size_t done = 0;
    while (m_error == 0 && done < m_pending.size()) {
        const auto written = write(m_fd, m_pending.data() + done, m_pending.size() - done);
        if (written > 0)
            done += std::size_t(written);
        else if (written < 0 && errno != EINTR)
            m_error = errno;
        else if (written == 0)
            m_error = EIO;
    }
    m_pending.clear();
    return m_error == 0;
}

bool LineReader::takeLine(std::string_view &line)
{
    // What was searched before holds no line break: a line longer than a block is searched once,
    // block by block, not again from its start after every read.
    const std::size_t end = m_buffer.find('\n', std::max(m_start, m_searched));
    if (end == std::string::npos)
        return false;
    line = std::string_view(m_buffer).substr(m_start, end - m_start);
    m_start = end + 1;
    return true;
}

bool LineReader::takeLastLine(std::string_view &line)
{
    if (m_start >= m_buffer.size())
        return false;
    line = std::string_view(m_buffer).substr(m_start);
    m_start = m_buffer.size();
    return true;
}

void LineReader::fill()
{
    // The unfinished line moves to the front; the block read goes after it.
    m_buffer.erase(0, m_start);
    m_start = 0;
    const std::size_t kept = m_buffer.size();
    // A read follows a search that found no line break in what is kept.
    m_searched = kept;
    m_buffer.resize(kept + kBlockSize);
    for (;;) {
        const auto got = read(m_fd, m_buffer.data() + kept, kBlockSize);
        if (got < 0 && errno == EINTR)
            continue;
        m_buffer.resize(kept + std::size_t(got > 0 ? got : 0));
        if (got <= 0) {
            m_ended = true;
            m_error = got < 0 ? errno : 0;
        }
        return;
    }
}

} // namespace velmo::eval
