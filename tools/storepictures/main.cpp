// SPDX-License-Identifier: GPL-3.0-or-later
// store-pictures turns the committed PNG pictures into the form the program compiles in
// (resources/storedpicture.h). Run by the build.
//   store-pictures OUTPUT_DIR PICTURE.png...     each picture as OUTPUT_DIR/NAME.pixels
//   store-pictures --pack OUTPUT BITMAP0.png...  the skin pictures, numbered in the order given,
//                                                as one pack with the main window's first; "-"
//                                                for a number the pack holds no picture of

#include "mainwindow/keypadtable.h"
#include "resources/skinlayout.h"
#include "resources/storedpicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

std::optional<QImage> readPicture(const char *file)
{
    QImageReader reader(QString::fromLocal8Bit(file), QByteArrayLiteral("png"));
    QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "store-pictures: cannot read %s: %s\n", file,
                     qPrintable(reader.errorString()));
        return std::nullopt;
    }
    return picture;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) < 0 || !target.commit()) {
        std::fprintf(stderr, "store-pictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(target.errorString()));
        return false;
    }
    return true;
}

// What the main window shows when it first appears: its background and the normal faces of its
// buttons. Stored together, they are all the picture memory a start touches.
std::vector<int> shownAtStart()
{
    std::vector<int> pictures {velmo::layout::kMainBackground};
    for (const velmo::layout::Button &button : velmo::layout::kTitleButtons)
        pictures.push_back(button.picture);
    for (const velmo::KeypadButton &row : velmo::kKeypad)
        pictures.push_back(row.button.picture);
    return pictures;
}

int storePack(const char *output, int count, char **files)
{
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(files[i], "-") == 0) {
            pictures.emplace_back();
            continue;
        }
        std::optional<QImage> picture = readPicture(files[i]);
        if (!picture)
            return 1;
        pictures.push_back(*picture);
    }
    return write(QString::fromLocal8Bit(output), velmo::storePicturePack(pictures, shownAtStart()))
        ? 0
        : 1;
}

int storeEach(const char *outputDir, int count, char **files)
{
    const QDir output(QString::fromLocal8Bit(outputDir));
    for (int i = 0; i < count; ++i) {
        const std::optional<QImage> picture = readPicture(files[i]);
        const QString name = QFileInfo(QString::fromLocal8Bit(files[i])).completeBaseName();
        if (!picture
            || !write(output.filePath(name + QStringLiteral(".pixels")),
                      velmo::storePicture(*picture)))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--pack") == 0)
        return storePack(argv[2], argc - 3, argv + 3);
    if (argc >= 3 && argv[1][0] != '-')
        return storeEach(argv[1], argc - 2, argv + 2);
    std::fputs("usage: store-pictures OUTPUT_DIR PICTURE.png...\n"
               "       store-pictures --pack OUTPUT BITMAP0.png...\n",
               stderr);
    return 2;
}
