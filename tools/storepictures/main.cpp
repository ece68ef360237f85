// SPDX-License-Identifier: GPL-3.0-or-later
// store-pictures OUTPUT_DIR PICTURE.png...: writes each PNG picture in the form the program
// compiles in (resources/storedpicture.h), as OUTPUT_DIR/NAME.pixels. Run by the build.

#include "resources/storedpicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: store-pictures OUTPUT_DIR PICTURE.png...\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(source, QByteArrayLiteral("png"));
        const QImage picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "store-pictures: cannot read %s: %s\n", argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        QSaveFile target(
            output.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".pixels")));
        if (!target.open(QIODevice::WriteOnly) || target.write(velmo::storePicture(picture)) < 0
            || !target.commit()) {
            std::fprintf(stderr, "store-pictures: cannot write %s: %s\n",
                         qPrintable(target.fileName()), qPrintable(target.errorString()));
            return 1;
        }
    }
    return 0;
}
