// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archiveentries.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace velmo {

namespace {

// A chunk is split in two when it reaches this size. With a few hundred entries a chunk costs
// a short move on insertion, and 100,000 entries make a few hundred chunks to step over.
constexpr std::size_t kFullChunk = 512;

} // namespace

ArchiveEntries::Entry ArchiveEntries::entryFor(const QString &text) const
{
    Entry entry {text, std::nullopt};
    if (text.size() <= kLongestKeyed)
        entry.key = m_collator.sortKey(text);
    return entry;
}

bool ArchiveEntries::sortsBefore(const Entry &left, const Entry &right) const
{
    if (left.key && right.key)
        return left.key->compare(*right.key) < 0;
    return m_collator.compare(left.text, right.text) < 0;
}

int ArchiveEntries::upperBound(const Entry &entry) const
{
    // The first chunk whose last entry sorts after the new one holds the insertion point; the
    // chunks before it are counted whole.
    const auto chunk = std::upper_bound(
        m_chunks.begin(), m_chunks.end(), entry,
        [this](const Entry &e, const Chunk &c) { return sortsBefore(e, c.back()); });
    int row = 0;
    for (auto it = m_chunks.begin(); it != chunk; ++it)
        row += static_cast<int>(it->size());
    if (chunk == m_chunks.end())
        return row;
    const auto place = std::upper_bound(
        chunk->begin(), chunk->end(), entry,
        [this](const Entry &e, const Entry &other) { return sortsBefore(e, other); });
    return row + static_cast<int>(std::distance(chunk->begin(), place));
}

void ArchiveEntries::insert(int row, Entry entry)
{
    assert(row >= 0 && row <= m_size);
    if (m_chunks.empty()) {
        m_chunks.emplace_back().reserve(kFullChunk);
    }
    const auto [chunk, offset] = locate(row);
    Chunk &entries = m_chunks[chunk];
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(offset), std::move(entry));
    ++m_size;
    splitIfFull(chunk);
}

void ArchiveEntries::clear()
{
    m_chunks.clear();
    m_size = 0;
}

const QString &ArchiveEntries::text(int row) const
{
    assert(row >= 0 && row < m_size);
    const auto [chunk, offset] = locate(row);
    return m_chunks[chunk][offset].text;
}

std::pair<std::size_t, std::size_t> ArchiveEntries::locate(int row) const
{
    auto rest = static_cast<std::size_t>(row);
    for (std::size_t chunk = 0; chunk < m_chunks.size(); ++chunk) {
        if (rest < m_chunks[chunk].size())
            return {chunk, rest};
        rest -= m_chunks[chunk].size();
    }
    // Only row == size() is past every chunk: it is appended to the last one.
    return {m_chunks.size() - 1, m_chunks.back().size()};
}

void ArchiveEntries::splitIfFull(std::size_t chunk)
{
    if (m_chunks[chunk].size() < kFullChunk)
        return;
    Chunk upper;
    upper.reserve(kFullChunk);
    const auto middle = m_chunks[chunk].begin() + kFullChunk / 2;
    std::move(middle, m_chunks[chunk].end(), std::back_inserter(upper));
    m_chunks[chunk].erase(middle, m_chunks[chunk].end());
    m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
}

} // namespace velmo
