// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "archive/archiveentries.h"

#include <QAbstractListModel>
#include <QCollator>

namespace velmo {

/// The archive list: every equality added, in ascending case-insensitive, locale-aware order.
/// Equal texts are kept as separate rows.
class ArchiveModel : public QAbstractListModel
{
public:
    explicit ArchiveModel(QObject *parent = nullptr);

    /// Inserts `text` at its sorted place, found by binary search, and returns its row.
    int add(const QString &text);
    /// Removes every entry.
    void clear();
    /// The text of `row`, 0 ≤ row < rowCount().
    QString text(int row) const;
    /// The order of the entries: the system locale's, case-insensitive.
    const QCollator &collator() const { return m_collator; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QCollator m_collator;
    ArchiveEntries m_entries;
};

} // namespace velmo
