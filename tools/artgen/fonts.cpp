// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>

namespace artgen {

namespace {

// Registers the skin's font files with Qt and builds the fonts it draws with. loadFonts looks for
// each file in the given folders, which defaultFontFolders can supply. The other functions then
// ask for a family by name, so loading has to come first; otherwise Qt may substitute another
// family.
const char *const kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "tahoma.ttf",
                                  "ms_sans_serif.ttf"};

QFont font(const QString &family, qreal pixelSize, bool bold)
{
    QFont result(family);
    // Qt takes whole pixel sizes here, so a fraction is rounded: 11.5 becomes 12.
    result.setPixelSize(qRound(pixelSize));
    result.setBold(bold);
    // Vertical hinting keeps small letters crisp on the pixel rows and their widths exact.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    // Without NoFontMerging, Qt would borrow characters the family lacks from other installed
    // fonts.
    result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return result;
}

} // namespace

QStringList loadFonts(const QStringList &folders)
{
    QStringList missing;
    for (const char *name : kFontFiles) {
        bool loaded = false;
        for (const QString &folder : folders) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(name));
            // A file that exists but can't be loaded gives -1, and the search goes on to the next
            // folder. If none works, the name is reported as missing.
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                loaded = true;
                break;
            }
        }
        if (!loaded)
            missing.append(QString::fromLatin1(name));
    }
    return missing;
}

QStringList defaultFontFolders()
{
    // Searched through the XDG data folders, where fonts-dejavu-core and fonts-wine install.
    QStringList folders;
    for (const char *folder : {"fonts/truetype/dejavu", "wine/fonts"})
        folders +=
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                      QString::fromLatin1(folder), QStandardPaths::LocateDirectory);
    return folders;
}

QFont boldFont(qreal pixelSize)
{
    return font(QStringLiteral("DejaVu Sans"), pixelSize, true);
}

QFont plainFont(qreal pixelSize)
{
    return font(QStringLiteral("DejaVu Sans"), pixelSize, false);
}

QFont labelFont(qreal pixelSize, bool bold)
{
    return font(QStringLiteral("Tahoma"), pixelSize, bold);
}

QFont controlFont(qreal pixelSize)
{
    return font(QStringLiteral("MS Sans Serif"), pixelSize, false);
}

} // namespace artgen
