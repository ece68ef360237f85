// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thilistbox.h"

#include "elements/widgets/thiboxdrawmanager.h"

namespace velmo {

THIListBox::THIListBox(QWidget *parent, const QRect &geometry, const QStringList &lines,
                       const THIBoxDrawManager &painter)
    : QListWidget(parent)
{
    setGeometry(geometry);
    // Minimum and maximum size both become this one, so neither a layout nor a later resize can
    // change it.
    setFixedSize(geometry.size());
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every line is one item high; the painter sizes them all alike.
    setUniformItemSizes(true);
    // The view does not take ownership of its delegate; as a child of the list it is deleted with
    // it. It keeps only a reference to the painter.
    setItemDelegate(painter.makeDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    addItems(lines);
}

} // namespace velmo
