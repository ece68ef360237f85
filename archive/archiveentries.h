// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

namespace velmo {

/// The archive's texts in sort order, each with its collation key computed once. They are kept
/// in chunks of a few hundred, so that an insertion in the middle of a long archive moves the
/// entries of one chunk rather than of the whole list, while rows are still reached by index.
class ArchiveEntries
{
public:
    /// The row where an entry with `key` belongs: after every entry that sorts before it or
    /// equal to it, so that equal texts stay in their order of arrival.
    int upperBound(const QCollatorSortKey &key) const;
    /// Puts `text` at `row`, 0 ≤ row ≤ size(); the caller keeps the order.
    void insert(int row, const QString &text, QCollatorSortKey key);
    /// Removes every entry.
    void clear();
    /// The number of entries.
    int size() const { return m_size; }
    /// The text at `row`, 0 ≤ row < size().
    const QString &text(int row) const;

private:
    struct Entry
    {
        QString text;
        QCollatorSortKey key;
    };
    using Chunk = std::vector<Entry>;

    /// The chunk holding `row` and the row's offset in it; the end of the last chunk for
    /// row == size().
    std::pair<std::size_t, std::size_t> locate(int row) const;
    void splitIfFull(std::size_t chunk);

    std::vector<Chunk> m_chunks; // never holds an empty chunk
    int m_size = 0;
};

} // namespace velmo
