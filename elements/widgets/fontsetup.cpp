#include "elements/widgets/fontsetup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace velmo {

namespace {

// Debian's fonts-wine; only the regular faces are registered, since the calculator uses no other
// and each file read lengthens start-up.
constexpr const char *kWineFontFolder = "/usr/share/wine/fonts/";
constexpr const char *kFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf"};

void registerFontFile(const QString &path)
{
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

} // namespace

void installCalculatorFonts()
{
    for (const char *file : kFontFiles)
        registerFontFile(QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(file));
    // Substitutes are tried only when the family itself is missing; all of them cover Cyrillic.
    const QStringList sansSerif {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Helvetica")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansSerif);
}

} // namespace velmo
