// SPDX-License-Identifier: GPL-3.0-or-later
// artgen draws the calculator's skin: every BITMAPn picture, also at twice the size as
// BITMAPn@2x, the icon ICON0 (PNG at several sizes and SVG) and the legend text STR1, into a folder
// (normally resources/). The pictures and the legend are drawn once in each language from the same
// drawing; the English ones that differ from the Russian ones (those that carry words) go into the
// folder's en/ subfolder, and the others are stored once. The output is the same byte for byte on
// every run with the same fonts, so regenerating changes only what a designer changed.

#include "resources/artworkfiles.h"
#include "tools/artgen/artwork.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/icon.h"
#include "tools/artgen/preview.h"
#include "tools/artgen/words.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Quality 0 asks for the strongest compression; the pictures are committed.
    writer.setQuality(0);
    writer.write(image);
    return bytes;
}

// Leaves a file untouched when its bytes are already right, so the build sees no change.
bool writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        return false;
    }
    return true;
}

// BITMAPn.png, or BITMAPn@2x.png for the set drawn at twice the size: the name under which Qt
// finds a high-density variant beside the ordinary picture.
QString pictureName(int number, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral("BITMAP%1%2.png").arg(number).arg(suffix);
}

bool writePictures(const QDir &folder, const artgen::PictureSet &pictures, int scale)
{
    bool ok = true;
    for (const auto &[number, image] : pictures)
        ok = writeFile(folder, pictureName(number, scale), pngBytes(image)) && ok;
    return ok;
}

// The pictures of a translation that differ from the ones in the language they are written in,
// and its legend when that differs too.
bool writeTranslatedArtwork(const QDir &folder, const artgen::PictureSet &pictures,
                            const artgen::PictureSet &largePictures,
                            const artgen::PictureSet &written,
                            const artgen::PictureSet &largeWritten)
{
    bool ok = true;
    for (const auto &[number, image] : pictures) {
        // A picture without words is the same in every language; both sizes go together.
        if (image == written.at(number) && largePictures.at(number) == largeWritten.at(number))
            continue;
        ok = writeFile(folder, pictureName(number, 1), pngBytes(image)) && ok;
        ok = writeFile(folder, pictureName(number, 2), pngBytes(largePictures.at(number))) && ok;
    }
    const QByteArray legend = artgen::legendResource();
    if (legend.isEmpty()) {
        fail(QStringLiteral("the translated legend has a character that Windows-1251 lacks"));
        return false;
    }
    return writeFile(folder, QStringLiteral("STR1.bin"), legend) && ok;
}

bool writeArtwork(const QDir &folder, const artgen::PictureSet &pictures,
                  const artgen::PictureSet &largePictures)
{
    bool ok = writePictures(folder, pictures, 1);
    ok = writePictures(folder, largePictures, 2) && ok;
    for (int size : velmo::kIconSizes) {
        const QString name = size == velmo::kLargestIconSize
            ? QStringLiteral("ICON0.png")
            : QStringLiteral("ICON0-%1.png").arg(size);
        ok = writeFile(folder, name, pngBytes(artgen::paintIcon(size))) && ok;
    }
    ok = writeFile(folder, QStringLiteral("ICON0.svg"), artgen::paintScalableIcon()) && ok;
    const QByteArray legend = artgen::legendResource();
    if (legend.isEmpty()) {
        fail(QStringLiteral("the legend has a character that Windows-1251 lacks"));
        return false;
    }
    return writeFile(folder, QStringLiteral("STR1.bin"), legend) && ok;
}

bool isComplete(const artgen::PictureSet &pictures)
{
    bool complete = true;
    for (int number = 0; number < velmo::kBitmapCount; ++number) {
        if (!pictures.contains(number)) {
            fail(QStringLiteral("BITMAP%1 is not drawn").arg(number));
            complete = false;
        }
    }
    return complete && int(pictures.size()) == velmo::kBitmapCount;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen; the offscreen platform also works on a build machine.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the calculator's pictures, icon and legend text."));
    parser.addHelpOption();
    const QCommandLineOption preview(QStringLiteral("preview"),
                                     QStringLiteral("Also write window previews into <dir>."),
                                     QStringLiteral("dir"));
    const QCommandLineOption fontDir(QStringLiteral("font-dir"),
                                     QStringLiteral("Look for the font files in <dir> first."),
                                     QStringLiteral("dir"));
    parser.addOption(preview);
    parser.addOption(fontDir);
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("Folder for the pictures, icon and legend."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QStringList missing =
        artgen::loadFonts(parser.values(fontDir) + artgen::defaultFontFolders());
    if (!missing.isEmpty()) {
        fail(QStringLiteral("font files not found: %1 (fonts-dejavu-core, fonts-wine)")
                 .arg(missing.join(QStringLiteral(", "))));
        return 1;
    }

    const artgen::PictureSet pictures = artgen::paintAllPictures();
    // The same drawing at twice the size, for screens with two device pixels per pixel.
    artgen::setPictureScale(2);
    const artgen::PictureSet largePictures = artgen::paintAllPictures();
    artgen::setPictureScale(1);
    if (!isComplete(pictures) || !isComplete(largePictures))
        return 1;
    QDir output(parser.positionalArguments().constFirst());
    if (!output.mkpath(QStringLiteral(".")) || !writeArtwork(output, pictures, largePictures))
        return 1;

    if (!artgen::translationLoaded()) {
        fail(QStringLiteral("the English translation is not compiled in"));
        return 1;
    }
    artgen::setPictureLanguage(artgen::Language::English);
    const artgen::PictureSet english = artgen::paintAllPictures();
    artgen::setPictureScale(2);
    const artgen::PictureSet largeEnglish = artgen::paintAllPictures();
    artgen::setPictureScale(1);
    QDir englishOutput(output.filePath(QStringLiteral("en")));
    if (!isComplete(english) || !isComplete(largeEnglish)
        || !englishOutput.mkpath(QStringLiteral("."))
        || !writeTranslatedArtwork(englishOutput, english, largeEnglish, pictures, largePictures))
        return 1;
    artgen::setPictureLanguage(artgen::Language::Russian);
    if (parser.isSet(preview) && !artgen::writePreviews(pictures, parser.value(preview))) {
        fail(QStringLiteral("cannot write the previews"));
        return 1;
    }
    return 0;
}
