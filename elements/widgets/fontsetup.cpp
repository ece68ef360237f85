// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/fontsetup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace velmo {

namespace {

// Debian's fonts-wine; only the regular faces are registered, since the calculator uses no other
// and each file read lengthens start-up.
constexpr const char *kWineFontFolder = "/usr/share/wine/fonts/";
constexpr const char *kBitmapFaceFile = "ms_sans_serif.ttf";
constexpr const char *kScalableFaceFile = "tahoma.ttf";

void registerFontFile(const char *file)
{
    const QString path = QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(file);
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

bool usesBitmapFace(qreal devicePixelRatio)
{
    return devicePixelRatio <= 1.0;
}

enum class FontsState {
    NotAsked,
    PutOff,
    In
};
FontsState fontsState = FontsState::NotAsked;

} // namespace

void installCalculatorFonts()
{
    if (fontsState == FontsState::In)
        return;
    fontsState = FontsState::In;
    // Wine's "MS Sans Serif" holds drawn bitmaps of 13, 16 and 20 pixels and no outlines: at one
    // device pixel per pixel it is the sharpest face there is, but on a denser screen its
    // letters come from the wrong size and break apart. There it is not registered, so the
    // family resolves to its first substitute, Tahoma: scalable, from the same package, and the
    // face that took MS Sans Serif's place in dialogs because at 8 points both have the same
    // average character width and line height, so every text still fits where it fitted.
    if (usesBitmapFace(qApp->devicePixelRatio()))
        registerFontFile(kBitmapFaceFile);
    registerFontFile(kScalableFaceFile);
    // Substitutes are tried only when the family itself is missing; all of them cover Cyrillic.
    const QStringList sansSerif {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Helvetica")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList {QStringLiteral("Tahoma")} + sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansSerif);
}

void deferCalculatorFonts()
{
    if (fontsState == FontsState::NotAsked)
        fontsState = FontsState::PutOff;
}

void ensureCalculatorFonts()
{
    if (fontsState == FontsState::PutOff)
        installCalculatorFonts();
}

} // namespace velmo
