#pragma once

#include <QStringList>

class QByteArray;
class QIcon;

// The skin pictures BITMAP0..BITMAP97, the program icon ICON0 and the legend text STR1, all
// compiled into the program. Linking velmo::resources registers them; no init call is needed.
namespace velmo {

/// Pictures are numbered 0 to kBitmapCount - 1.
inline constexpr int kBitmapCount = 98;

/// Resource path of the picture BITMAPn, e.g. ":/bitmaps/BITMAP28.png".
QString bitmapPath(int number);

/// Resource path of the program icon drawn for one size: 16, 32, 48 or 256 pixels.
QString iconPath(int size = 256);

/// The program icon with every size it was drawn for, for the windows and the taskbar.
QIcon programIcon();

/// Resource path of the legend text STR1: Windows-1251 lines joined by CR LF, then one zero byte.
QString legendPath();

/// Text of Windows-1251 bytes; every byte has a character, so nothing is lost.
QString fromWindows1251(const QByteArray &bytes);

/// The lines of a legend text in its stored form; a zero byte ends the text.
QStringList decodeLegend(const QByteArray &bytes);

/// The legend lines stored in STR1, in order.
QStringList legendLines();

} // namespace velmo
