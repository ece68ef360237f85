// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the dialogs' controls sit in their client areas, and the pictures the dialogs show: read
// by the dialogs, which place their controls from here, and by the artwork generator, which paints
// the backgrounds and button pictures to fit. Fields are listed in each dialog's creation order.
// A field's label is painted into the background above it and is also the field's accessible
// name (UTF-8).

#include "resources/skinlayout.h"

#include <QtGlobal>

namespace velmo::layout {

/// The frame the dialogs' sizes were set for: 3 pixels at the sides and the bottom, 22 at the top
/// (a 19-pixel caption bar on the top edge). A dialog is centred as if framed so while the window
/// manager has not said what frame it draws.
struct FrameWidths
{
    int left;
    int top;
    int right;
    int bottom;
};
inline constexpr FrameWidths kSizesFrame {3, 22, 3, 3};

/// The client area within a size set for that frame: the same on every desktop and at every
/// scale, whatever frame the window manager draws round it.
constexpr Size clientWithin(Size framed)
{
    return {framed.width - kSizesFrame.left - kSizesFrame.right,
            framed.height - kSizesFrame.top - kSizesFrame.bottom};
}

/// A dialog's background picture BITMAPn, its size and the dialog window's client size.
struct DialogFrame
{
    int background;
    Size picture;
    Size client;
};

namespace powerdialog {
inline constexpr DialogFrame kFrame {3, {200, 150}, clientWithin({199, 169})};
inline constexpr Rect kBaseField {5, 31, 185, 20};
inline constexpr char kBaseLabel[] = QT_TRANSLATE_NOOP("velmo", "Число:");
inline constexpr Rect kExponentField {5, 75, 185, 20};
inline constexpr char kExponentLabel[] = QT_TRANSLATE_NOOP("velmo", "Степень:");
inline constexpr Button kOk {{5, 105, 80, 25}, 4};
inline constexpr Button kCancel {{110, 105, 80, 25}, 6};
} // namespace powerdialog

namespace rootdialog {
inline constexpr DialogFrame kFrame {8, {182, 111}, clientWithin({185, 123})};
inline constexpr Rect kOperandField {10, 35, 160, 20};
inline constexpr char kOperandLabel[] = QT_TRANSLATE_NOOP("velmo", "Число");
inline constexpr Button kOk {{10, 60, 70, 25}, 9};
inline constexpr Button kCancel {{100, 60, 70, 25}, 11};
} // namespace rootdialog

namespace extrafunctionsdialog {
inline constexpr DialogFrame kFrame {13, {200, 130}, clientWithin({203, 155})};
inline constexpr Rect kArgumentField {5, 60, 185, 20};
inline constexpr char kArgumentLabel[] = QT_TRANSLATE_NOOP("velmo", "Число:");
inline constexpr Rect kFunctionBox {5, 8, 185, 21};
/// No label is painted beside the list; a screen reader still needs a name for it.
inline constexpr char kFunctionBoxName[] = QT_TRANSLATE_NOOP("velmo", "Функция");
inline constexpr Button kOk {{5, 90, 80, 25}, 14};
inline constexpr Button kCancel {{110, 90, 80, 25}, 16};
} // namespace extrafunctionsdialog

namespace bitoperationsdialog {
inline constexpr DialogFrame kFrame {84, {200, 106}, clientWithin({201, 110})};
inline constexpr Rect kOperationBox {5, 8, 185, 21};
/// No label is painted beside the list; a screen reader still needs a name for it.
inline constexpr char kOperationBoxName[] = QT_TRANSLATE_NOOP("velmo", "Операция");
inline constexpr Button kOk {{5, 45, 80, 25}, 85};
inline constexpr Button kCancel {{110, 45, 80, 25}, 87};
} // namespace bitoperationsdialog

namespace baseconversiondialog {
inline constexpr DialogFrame kFrame {91, {320, 135}, clientWithin({324, 160})};
// The labels painted above the fields (UTF-8), also the fields' accessible names.
inline constexpr char kNumberLabel[] = QT_TRANSLATE_NOOP("velmo", "Число:");
inline constexpr char kSourceLabel[] = QT_TRANSLATE_NOOP("velmo", "Исх. система:");
inline constexpr char kTargetLabel[] = QT_TRANSLATE_NOOP("velmo", "Нужн. система:");
inline constexpr char kResultLabel[] = QT_TRANSLATE_NOOP("velmo", "Число в нужной системе");
inline constexpr Rect kTargetField {90, 62, 195, 20};
inline constexpr Rect kResultField {90, 105, 223, 20};
inline constexpr Rect kSourceField {90, 24, 195, 20};
inline constexpr Rect kNumberField {5, 24, 55, 20};
inline constexpr Button kConvert {{5, 105, 55, 20}, 92};
inline constexpr Button kSourceSystems {{284, 25, 30, 19}, 94};
inline constexpr Button kTargetSystems {{284, 63, 30, 19}, 96};
// What a screen reader calls the buttons, whose pictures carry no words it could read (UTF-8).
inline constexpr char kConvertName[] = QT_TRANSLATE_NOOP("velmo", "Перевести");
inline constexpr char kSourceSystemsName[] = QT_TRANSLATE_NOOP("velmo", "Выбрать исходную систему");
inline constexpr char kTargetSystemsName[] = QT_TRANSLATE_NOOP("velmo", "Выбрать нужную систему");
} // namespace baseconversiondialog

namespace aboutdialog {
inline constexpr DialogFrame kFrame {18, {300, 300}, clientWithin({306, 286})};
inline constexpr Button kWebPage {{5, 201, 120, 35}, 19};
inline constexpr char kWebPageName[] = QT_TRANSLATE_NOOP("velmo", "Наш сайт");
} // namespace aboutdialog

namespace legenddialog {
inline constexpr DialogFrame kFrame {21, {300, 150}, clientWithin({300, 150})};
inline constexpr Rect kLegendList {5, 10, 285, 100};
inline constexpr char kLegendListName[] = QT_TRANSLATE_NOOP("velmo", "Расшифровка обозначений");
} // namespace legenddialog

} // namespace velmo::layout
