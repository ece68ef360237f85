// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"
#include "resources/storedpicture.h"
#include "tests/support/expectedlegend.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Every picture the windows load, with the size its control or window needs.
std::map<int, QSize> expectedSizes()
{
    // The sizes are logical ones, as at scale 1. The calls cover the numbers 0 to 97 with no gap,
    // 98 entries, and the bitmap test compares that count with `kBitmapCount`. A number given
    // twice would silently keep its later size.
    std::map<int, QSize> sizes;
    auto add = [&sizes](std::initializer_list<int> numbers, QSize size) {
        for (int number : numbers)
            sizes[number] = size;
    };
    add({0}, {300, 300});
    add({1, 2, 26, 27}, {24, 26});
    add({3}, {200, 150});
    add({4, 5, 6, 7, 14, 15, 16, 17, 85, 86, 87, 88}, {80, 25});
    add({8}, {182, 111});
    add({9, 10, 11, 12}, {70, 25});
    add({13}, {200, 130});
    add({18}, {300, 300});
    add({19, 20}, {120, 35});
    add({21}, {300, 150});
    add({22, 23}, {32, 26});
    add({24, 25}, {28, 26});
    for (int number = 28; number <= 59; ++number)
        add({number}, {30, 30});
    add({60, 61, 62, 63, 64, 65}, {65, 30});
    add({66, 67}, {100, 30});
    add({68, 69, 70, 71, 72, 73}, {34, 30});
    add({74, 75}, {110, 19});
    add({76, 77}, {160, 17});
    add({78, 79, 80, 81, 82, 83, 89, 90}, {42, 30});
    add({84}, {200, 106});
    add({91}, {320, 135});
    add({92, 93}, {55, 20});
    add({94, 95, 96, 97}, {30, 19});
    return sizes;
}

// The run's language for the pictures and the legend while it lives.
class PictureLanguage
{
public:
    // The initialiser reads the current language before the body changes it, so `m_before` holds
    // what the destructor must put back.
    explicit PictureLanguage(velmo::UiLanguage language)
        : m_before(velmo::uiLanguage())
    {
        velmo::setUiLanguage(language);
    }
    // Runs as well when a failed ASSERT leaves the test early, so one test's language does not
    // leak into the next.
    ~PictureLanguage() { velmo::setUiLanguage(m_before); }
    // A copy would set the old language back a second time, at the end of its own life.
    PictureLanguage(const PictureLanguage &) = delete;
    PictureLanguage &operator=(const PictureLanguage &) = delete;

private:
    velmo::UiLanguage m_before;
};

constexpr velmo::UiLanguage kLanguages[] = {velmo::UiLanguage::Russian, velmo::UiLanguage::English};

// A file that cannot be opened gives an empty array, so a missing resource shows up as a wrong
// size in the caller.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Legend, EnglishRunsReadTheEnglishLegendOfAsManyLinesInAscii)
{
    // The object needs a name: a temporary would restore the old language at the end of this
    // statement, before the legend is read.
    const PictureLanguage english(velmo::UiLanguage::English);
    EXPECT_EQ(velmo::legendPath(), QStringLiteral(":/text/STR1.en"));
    const QStringList lines = velmo::legendLines();
    // Both languages must list the same 24 lines. The check is fatal because `first()` below needs
    // a list that is not empty.
    ASSERT_EQ(lines.size(), int(std::size(velmo::kExpectedLegend)));
    EXPECT_EQ(lines.first(), QStringLiteral("+     - plus"));
    for (const QString &line : lines) {
        for (const QChar c : line)
            EXPECT_LT(c.unicode(), 0x80) << line.toStdString();
    }
}

TEST(Legend, IsStoredAs522BytesEndingInOneZeroByte)
{
    // No language is set here, so the 522 bytes belong to the legend of the language the run
    // already has.
    const QByteArray bytes = readResource(velmo::legendPath());
    // Fatal, because `back()` must not be called on an empty array.
    ASSERT_EQ(bytes.size(), 522);
    EXPECT_EQ(bytes.back(), '\0');
    // Together with the check above, this means that no zero byte cuts the text short before its
    // end.
    EXPECT_EQ(bytes.count('\0'), 1);
}

TEST(Legend, DecodesToTheExpectedLinesInOrder)
{
    const QStringList lines = velmo::legendLines();
    // The loop indexes both lists by the same number, so their lengths must agree first.
    ASSERT_EQ(lines.size(), int(std::size(velmo::kExpectedLegend)));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(velmo::kExpectedLegend[i])) << "line " << i + 1;
}

TEST(Windows1251, DecodesCyrillicAndTheIrregularMiddleRange)
{
    // The last letter is written as \x41 because a plain A after \x96 would be read as a further
    // hex digit of that escape. The bytes map one to one to the seven expected characters, for
    // example A8 to Ё and B9 to №.
    const QByteArray bytes("\xC0\xFF\xA8\xB8\xB9\x96\x41", 7);
    EXPECT_EQ(velmo::fromWindows1251(bytes), QStringLiteral("АяЁё№–A"));
}

TEST(Windows1251, StopsTheLegendAtTheZeroByte)
{
    // The length is given because the constructor would otherwise stop at the zero byte and never
    // pass on the "c". The six bytes are a, CR, LF, b, zero and c.
    const QByteArray bytes("a\r\nb\0c", 6);
    EXPECT_EQ(velmo::decodeLegend(bytes), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // Empty input gives no lines at all, not one empty line.
    EXPECT_TRUE(velmo::decodeLegend(QByteArray()).isEmpty());
}

TEST(Bitmaps, EveryPictureExistsAtBothScalesWithItsLogicalSizeAndNoTransparency)
{
    const std::map<int, QSize> sizes = expectedSizes();
    // A picture added to the program without a row in `expectedSizes()` fails here, before the
    // loops could pass it over.
    ASSERT_EQ(int(sizes.size()), velmo::kBitmapCount);
    for (const velmo::UiLanguage language : kLanguages) {
        const PictureLanguage speaking(language);
        for (const qreal ratio : {1.0, 2.0}) {
            for (const auto &[number, size] : sizes) {
                const QImage image = velmo::bitmap(number, ratio);
                ASSERT_FALSE(image.isNull()) << "BITMAP" << number << " at " << ratio;
                // `size()` counts device pixels: picture 8, 182×111 in the table, must be 364×222
                // at ratio 2. The logical size checked below stays 182×111 at both ratios.
                EXPECT_EQ(image.size(), size * ratio) << "BITMAP" << number << " at " << ratio;
                EXPECT_EQ(image.devicePixelRatio(), ratio) << "BITMAP" << number;
                EXPECT_EQ(image.deviceIndependentSize(), QSizeF(size)) << "BITMAP" << number;
                EXPECT_FALSE(image.hasAlphaChannel()) << "BITMAP" << number << " at " << ratio;
            }
        }
    }
}

TEST(Bitmaps, ScreensBetweenOneAndTwoAndAboveTakeTheLargePictures)
{
    // Only two sets of pictures exist, so the ratio of the image is that of the set chosen, not
    // that of the screen: 1.25 and 3.0 both give 2.0, and 0.5 gives 1.0.
    EXPECT_EQ(velmo::bitmap(5, 1.25).devicePixelRatio(), 2.0);
    EXPECT_EQ(velmo::bitmap(5, 3.0).devicePixelRatio(), 2.0);
    EXPECT_EQ(velmo::bitmap(5, 0.5).devicePixelRatio(), 1.0);
}

TEST(Bitmaps, MainBackgroundHasNoPixelOfTheShapeKeyColour)
{
    // Pure yellow pixels would be cut out of the window's shape.
    for (const velmo::UiLanguage language : kLanguages) {
        const PictureLanguage speaking(language);
        for (const qreal ratio : {1.0, 2.0}) {
            // In this format `pixel()` reports full alpha, as `qRgb()` does, so the comparison
            // below depends on the colour alone.
            const QImage image = velmo::bitmap(0, ratio).convertToFormat(QImage::Format_RGB32);
            int keyPixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == qRgb(255, 255, 0))
                        ++keyPixels;
                }
            }
            EXPECT_EQ(keyPixels, 0) << "at " << ratio;
        }
    }
}

TEST(Bitmaps, PathsFollowTheScale)
{
    EXPECT_EQ(velmo::bitmapPackPath(1), QStringLiteral(":/bitmaps/pictures.pack"));
    EXPECT_EQ(velmo::bitmapPackPath(2), QStringLiteral(":/bitmaps/pictures@2x.pack"));
    // Without a `PictureLanguage` the run's own language applies, whose legend path has no
    // language suffix. The English one is checked in the first legend test.
    EXPECT_EQ(velmo::legendPath(), QStringLiteral(":/text/STR1"));
    EXPECT_EQ(velmo::translatedBitmapPackPath(1, velmo::UiLanguage::English),
              QStringLiteral(":/bitmaps/pictures.en.pack"));
    EXPECT_EQ(velmo::translatedBitmapPackPath(2, velmo::UiLanguage::English),
              QStringLiteral(":/bitmaps/pictures@2x.en.pack"));
}

TEST(Icon, EverySizeIsDrawnSquare)
{
    // The picture must have exactly the size asked for, in pixels.
    for (int size : {16, 32, 48, 256}) {
        const QImage image = velmo::iconPicture(size);
        EXPECT_EQ(image.size(), QSize(size, size)) << velmo::iconPath(size).toStdString();
    }
    EXPECT_EQ(velmo::iconPath(), QStringLiteral(":/icons/ICON0.pixels"));
}

// The program holds what the build derived from the committed PNG files: the same pixels.
TEST(StoredPictures, MatchTheCommittedPngFilesPixelForPixel)
{
    // A fatal check inside a lambda leaves only the lambda, so one unreadable file is reported and
    // the loops go on with the next picture.
    const auto expectSame = [](const QImage &shown, const QString &file) {
        // Read from the picture directory on disk, not from the resources, so the two sides of the
        // comparison have separate sources.
        const QImage drawn(QStringLiteral(VELMO_PICTURE_DIR "/") + file);
        ASSERT_FALSE(drawn.isNull()) << file.toStdString();
        // Images of different formats compare unequal even with the same colours, so both are
        // brought to one format first.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  drawn.convertToFormat(QImage::Format_ARGB32))
            << file.toStdString();
    };
    // An English run shows the English drawing where there is one, and the shared one elsewhere.
    int translated = 0;
    for (const velmo::UiLanguage language : kLanguages) {
        const PictureLanguage speaking(language);
        for (int number = 0; number < velmo::kBitmapCount; ++number) {
            for (const QString &suffix : {QString(), QStringLiteral("@2x")}) {
                const QString name = QStringLiteral("BITMAP%1%2.png").arg(number).arg(suffix);
                // Looked up for each scale separately, so a drawing translated at one scale only
                // would be compared with the shared file at the other.
                const bool english = language == velmo::UiLanguage::English
                    && QFileInfo::exists(QStringLiteral(VELMO_PICTURE_DIR "/en/") + name);
                // If the English directory were not found, each picture would be compared with the
                // shared drawing; the count then stays 0 and the check after the loops fails.
                translated += english ? 1 : 0;
                expectSame(velmo::bitmap(number, suffix.isEmpty() ? 1.0 : 2.0),
                           english ? QStringLiteral("en/") + name : name);
            }
        }
    }
    // The pictures that carry words: the title band, the strips, the worded keys, the dialogs'
    // labels and buttons and the about box.
    EXPECT_GT(translated, 0);
    expectSame(velmo::iconPicture(256), QStringLiteral("ICON0.png"));
    expectSame(velmo::iconPicture(16), QStringLiteral("ICON0-16.png"));
}

TEST(StoredPictures, KeepFormatAndAlphaAndRejectWhatIsNotAStoredPicture)
{
    QImage translucent(3, 2, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 40));
    // The one opaque pixel is the last of the last row, so a mix-up of rows, columns or alpha
    // makes the images differ.
    translucent.setPixel(2, 1, qRgba(200, 100, 0, 255));
    const QByteArray stored = velmo::storePicture(translucent);
    // Both readers must give back the same format and pixels, the alpha of 40 included.
    EXPECT_EQ(velmo::loadStoredPicture(stored), translucent);
    EXPECT_EQ(velmo::viewStoredPicture(stored), translucent);
    // Pictures of other depths are stored as 32-bit pixels of the same colours.
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(128);
    EXPECT_EQ(velmo::loadStoredPicture(velmo::storePicture(grey)),
              grey.convertToFormat(QImage::Format_RGB32));

    QByteArray cut = velmo::storePicture(translucent);
    // One missing byte is enough for both readers to return a null image rather than a partly
    // filled one.
    cut.chop(1);
    EXPECT_TRUE(velmo::loadStoredPicture(cut).isNull());
    EXPECT_TRUE(velmo::viewStoredPicture(cut).isNull());
    // The start of a real PNG file: encoded images are not accepted in place of stored ones.
    EXPECT_TRUE(velmo::loadStoredPicture(QByteArrayLiteral("\x89PNG\r\n\x1a\n")).isNull());
    EXPECT_TRUE(velmo::loadStoredPicture(QByteArray()).isNull());
}

TEST(StoredPictures, PackHoldsEveryNumberWithTheFirstOnesInFrontAndRejectsDamage)
{
    // Number n gets a square of side n + 1 and a colour of its own, so a picture returned under
    // the wrong number cannot compare equal.
    std::vector<QImage> pictures;
    for (const int side : {1, 2, 3, 4}) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(qRgb(side, 2 * side, 3 * side));
        pictures.push_back(picture);
    }
    const QByteArray pack = velmo::storePicturePack(pictures, {3, 1, 3, 9});
    for (int number = 0; number < 4; ++number)
        EXPECT_EQ(velmo::viewStoredPicture(velmo::packedPicture(pack, number)), pictures[number]);
    // 3 and 1 lead, in that order; the unknown 9 and the second 3 are ignored.
    const auto at = [&pack](int number) {
        // The distance between the two pointers is an offset only because the packed picture
        // points into the pack's own bytes.
        return velmo::packedPicture(pack, number).data() - pack.constData();
    };
    // The first picture starts after 8 bytes and 8 more for each of the four pictures, at byte 40.
    EXPECT_EQ(at(3), 8 + 8 * 4);
    EXPECT_LT(at(3), at(1));
    EXPECT_LT(at(1), at(0));
    EXPECT_LT(at(0), at(2));

    // Valid numbers here are 0 to 3; one outside them gives empty bytes.
    EXPECT_TRUE(velmo::packedPicture(pack, 4).isEmpty());
    EXPECT_TRUE(velmo::packedPicture(pack, -1).isEmpty());
    // The order in the pack is 3, 1, 0, 2, so the missing last byte belongs to picture 2.
    EXPECT_TRUE(velmo::packedPicture(pack.first(pack.size() - 1), 2).isEmpty());
    // Twenty bytes end before byte 40, where the first picture would start.
    EXPECT_TRUE(velmo::packedPicture(pack.first(20), 3).isEmpty());
    // A single stored picture is not taken for a pack of one.
    EXPECT_TRUE(velmo::packedPicture(velmo::storePicture(pictures[0]), 0).isEmpty());
}

TEST(StoredPictures, PackLeavesNullPicturesOut)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    // A null picture keeps its number, so the real one is still found under 1 and not moved to 0.
    const QByteArray pack = velmo::storePicturePack({QImage(), picture, QImage()}, {});
    EXPECT_TRUE(velmo::packedPicture(pack, 0).isEmpty());
    EXPECT_EQ(velmo::viewStoredPicture(velmo::packedPicture(pack, 1)), picture);
    EXPECT_TRUE(velmo::packedPicture(pack, 2).isEmpty());
    // Empty bytes become a null image, so the two calls can be chained without a check between
    // them.
    EXPECT_TRUE(velmo::viewStoredPicture(velmo::packedPicture(pack, 2)).isNull());
}

} // namespace
