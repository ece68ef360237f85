// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/preview.h"

#include "resources/dialoglayout.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/dialoglayout.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/keypad.h"
#include "tools/artgen/legendtext.h"
#include "tools/artgen/mainwindow.h"
#include "tools/artgen/titlebar.h"

#include <QDir>
#include <QPainter>

namespace artgen {

namespace {

// Composes sample views of the main window and the dialogs from the drawn pictures, to show how
// the pieces fit together. writePreviews drives it: mainWindow and dialog each lay a background,
// put buttons and imitation controls over it and return an image, which save writes in two sizes.
// The pictures have to be the set at normal size, because they are placed and cropped in plain
// pixels. The set also has to be complete, as lookups use at(), which throws on a missing number;
// main checks this beforehand.
const QColor kButtonFace(240, 240, 240);

// With hover set, all buttons show their picture under the pointer at once, which no real window
// would do but which checks every one in a single image. That picture is number normal + 1.
void paintPlacements(QPainter &painter, const PictureSet &pictures,
                     const std::vector<Placement> &placements, bool hover)
{
    for (const Placement &placement : placements)
        painter.drawImage(placement.rect.topLeft(),
                          pictures.at(placement.normal + (hover ? 1 : 0)));
}

// A classic sunken edit box with its text.
void paintField(QPainter &painter, const QRect &rect, const QString &text)
{
    painter.fillRect(rect, Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.topRight() + QPoint(-1, 1));
    painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.bottomLeft() + QPoint(1, -1));
    painter.setPen(QColor(255, 255, 255));
    // Drawn last, the white edges take over the end pixels of the grey lines at the bottom left
    // and top right corners. QRect's right and bottom are its last pixels, so all lines stay
    // inside the box.
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.setFont(controlFont(11));
    painter.setPen(Qt::black);
    painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintArchive(QPainter &painter)
{
    painter.fillRect(kArchiveFrame, Qt::black);
    // kArchiveList already includes the frame's offset, so it is used here without another shift.
    painter.fillRect(kArchiveList, Qt::white);
    const char *const rows[] = {"10-1=9", "2+2=4", "sqrt(16)=4"};
    QRect row(kArchiveList.left(), kArchiveList.top(), kArchiveList.width(), 20);
    for (const char *text : rows) {
        // The second row stands for the selected one. Its outline is reduced by one because
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
        // height.
        if (row.top() == kArchiveList.top() + 20) {
            painter.setPen(QColor(0, 128, 128));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(row.adjusted(0, 0, -1, -1));
            fillVertical(painter, QRectF(row.adjusted(1, 1, -1, -1)), Qt::white,
                         QColor(0, 128, 128));
        }
        painter.setFont(controlFont(11));
        // Set again for each row, since the selected row changes the pen.
        painter.setPen(Qt::black);
        painter.drawText(row.adjusted(7, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(text));
        row.translate(0, 20);
    }
}

QImage mainWindow(const PictureSet &pictures, bool hover, bool floatOn)
{
    // A copy, because the set is shared by all previews and must stay as drawn.
    QImage image = pictures.at(0).copy();
    QPainter painter(&image);
    paintPlacements(painter, pictures, keypadPlacements(), hover);
    paintPlacements(painter, pictures, titleBarPlacements(floatOn), hover);
    // The archive and the expression line cover the inside of their wells and leave the one pixel
    // rim of the background visible.
    paintArchive(painter);
    paintField(painter, kExpressionLine, QStringLiteral("2+3*4"));
    return image;
}

QString sampleText(const DialogLayout &layout, size_t field)
{
    // The base conversion dialog's fields start filled; the others start empty.
    if (layout.background == velmo::layout::baseconversiondialog::kFrame.background) {
        // Indexed by the field's position in layout.fields, so the order must match that list and
        // a fifth field would need a fifth text.
        const char *const texts[] = {"ABCDEF", "", "0123456789", "9"};
        return QString::fromLatin1(texts[field]);
    }
    return {};
}

QImage dialog(const PictureSet &pictures, const DialogLayout &layout, bool hover)
{
    // The legend window is teal under its picture; the others have the button face colour.
    const bool legend = layout.background == velmo::layout::legenddialog::kFrame.background;
    QImage image(layout.client, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the client area can be larger than the picture, so
    // everything is filled first.
    image.fill(legend ? QColor(0, 128, 128) : kButtonFace);
    QPainter painter(&image);
    painter.drawImage(0, 0, pictures.at(layout.background));
    for (size_t i = 0; i < layout.fields.size(); ++i)
        paintField(painter, layout.fields[i], sampleText(layout, i));
    if (legend) {
        // The list lines go on top of the empty box that paintField has just drawn, in the black
        // pen it left set. Rows are 20 high, so their tops lie 2, 22, 42, 62 and 82 below the
        // field's top.
        QRect row = layout.fields[0].adjusted(2, 2, -2, 0);
        row.setHeight(20);
        painter.setFont(controlFont(11));
        for (const QString &line : legendLines().mid(0, 5)) {
            painter.drawText(row.adjusted(30, 0, 0, 0), Qt::AlignVCenter, line);
            row.translate(0, 20);
        }
    }
    for (const DialogButton &button : layout.buttons)
        painter.drawImage(button.rect.topLeft(), pictures.at(button.normal + (hover ? 1 : 0)));
    return image;
}

// The large file repeats each pixel as a 2 by 2 block for a closer look; it does not use the
// pictures drawn at twice the size. If the small file fails, the large one is not attempted.
bool save(const QImage &image, const QDir &folder, const QString &name)
{
    const QImage large =
        image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.save(folder.filePath(name + QStringLiteral(".png")))
        && large.save(folder.filePath(name + QStringLiteral("@2x.png")));
}

} // namespace

// Each save runs before ok is tested, so one failure does not stop the remaining previews but
// still makes the result false. Only a folder that cannot be created ends the work early.
bool writePreviews(const PictureSet &pictures, const QString &folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    bool ok = save(mainWindow(pictures, false, false), dir, QStringLiteral("main"));
    ok = save(mainWindow(pictures, true, false), dir, QStringLiteral("main-hover")) && ok;
    ok = save(mainWindow(pictures, false, true), dir, QStringLiteral("main-float")) && ok;
    ok = save(mainWindow(pictures, true, true), dir, QStringLiteral("main-float-hover")) && ok;
    // The lite view is the full window cropped to rows 0 to kLiteHeight - 1, so its bottom edge is
    // the dark line from paintKeypadPart.
    ok = save(mainWindow(pictures, false, false).copy(0, 0, kMainSize.width(), kLiteHeight), dir,
              QStringLiteral("main-lite"))
        && ok;
    for (const DialogLayout &layout : dialogLayouts()) {
        const QString name = QString::fromLatin1(layout.name);
        ok = save(dialog(pictures, layout, false), dir, name) && ok;
        ok = save(dialog(pictures, layout, true), dir, name + QStringLiteral("-hover")) && ok;
    }
    return ok;
}

} // namespace artgen
