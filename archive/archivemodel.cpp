// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivemodel.h"

namespace velmo {

namespace {

QLocale collationLocale()
{
    // The C locale has no linguistic order: Qt then compares code points, and its sort keys
    // ignore the case setting. English has the common root order, which is then the nearest to
    // a list box's.
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

ArchiveModel::ArchiveModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_collator(collationLocale())
    , m_entries(m_collator)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int ArchiveModel::add(const QString &text)
{
    // A key is computed once per entry: comparing two keys is far cheaper than collating the
    // two texts at every step of every search.
    ArchiveEntries::Entry entry = m_entries.entryFor(text);
    const int row = m_entries.upperBound(entry);
    beginInsertRows({}, row, row);
    m_entries.insert(row, std::move(entry));
    endInsertRows();
    return row;
}

void ArchiveModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QString ArchiveModel::text(int row) const
{
    return m_entries.text(row);
}

int ArchiveModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ArchiveModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole)
        return {};
    return m_entries.text(index.row());
}

Qt::ItemFlags ArchiveModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace velmo
