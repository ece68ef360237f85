// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace velmo {

/// The archive's texts in sort order, each with its collation key computed once. They are kept
/// in chunks of a few hundred, so that an insertion in the middle of a long archive moves the
/// entries of one chunk rather than of the whole list, while rows are still reached by index.
///
/// A text longer than `kLongestKeyed` gets no key: its key would cost as much as collating the
/// whole text, and more memory than the text, whereas collating it with a neighbour stops at the
/// first difference. Such an entry is compared through the collator, which orders any two texts
/// exactly as their keys do.
class ArchiveEntries
{
public:
    /// The longest text that is given a collation key.
    static constexpr qsizetype kLongestKeyed = 1024;

    /// A text with what it is ordered by.
    struct Entry
    {
        QString text;
        std::optional<QCollatorSortKey> key; ///< none for a text longer than kLongestKeyed
    };

    /// Entries in the order of `collator`, which must outlive them and not change.
    explicit ArchiveEntries(const QCollator &collator)
        : m_collator(collator)
    { }

    /// `text` ready to be placed: with its key when it is short enough to have one.
    Entry entryFor(const QString &text) const;
    /// The row where `entry` belongs: after every entry that sorts before it or equal to it, so
    /// that equal texts stay in their order of arrival.
    int upperBound(const Entry &entry) const;
    /// Puts `entry` at `row`, 0 ≤ row ≤ size(); the caller keeps the order.
    void insert(int row, Entry entry);
    /// Removes every entry.
    void clear();
    /// The number of entries.
    int size() const { return m_size; }
    /// The text at `row`, 0 ≤ row < size().
    const QString &text(int row) const;

private:
    using Chunk = std::vector<Entry>;

    bool sortsBefore(const Entry &left, const Entry &right) const;
    /// The chunk holding `row` and the row's offset in it; the end of the last chunk for
    /// row == size().
    std::pair<std::size_t, std::size_t> locate(int row) const;
    void splitIfFull(std::size_t chunk);

    const QCollator &m_collator;
    std::vector<Chunk> m_chunks; // never holds an empty chunk
    int m_size = 0;
};

} // namespace velmo
