#pragma once

#include <QPointer>

class QWidget;

namespace velmo {

/// The panel's frame on the main window: a black box at (10, 55), 278×74, that holds the list.
class THIArchiveScrollBox
{
public:
    /// The frame, made as a child of `host` (the main window's client area).
    explicit THIArchiveScrollBox(QWidget *host);
    ~THIArchiveScrollBox();
    THIArchiveScrollBox(const THIArchiveScrollBox &) = delete;
    THIArchiveScrollBox &operator=(const THIArchiveScrollBox &) = delete;

    /// The frame widget, parent of the list.
    QWidget *widget() const { return m_frame; }

private:
    // Guarded, because the host may already have deleted its children when the graph goes.
    QPointer<QWidget> m_frame;
};

} // namespace velmo
