// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <unordered_map>

namespace velmo {

class ArchiveListView;

/// What assistive technology sees of the archive list: a list whose children are its rows, each
/// named by its equality. Row interfaces are made only when asked for, so a long archive costs
/// nothing until a screen reader walks it, and a row reads its text when asked, so rows moved by
/// an insertion still tell what they show now.
class ArchiveListAccessible : public QAccessibleWidget
{
public:
    explicit ArchiveListAccessible(ArchiveListView *view);
    ~ArchiveListAccessible() override;

    /// Lets Qt make this interface for every archive list; safe to call more than once.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    ArchiveListView *view() const;

    mutable std::unordered_map<int, QAccessible::Id> m_rows;
};

/// One row of the archive list.
class ArchiveRowAccessible : public QAccessibleInterface
{
public:
    ArchiveRowAccessible(ArchiveListView *view, int row);

    int row() const { return m_row; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<ArchiveListView> m_view;
    int m_row;
};

} // namespace velmo
