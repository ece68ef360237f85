#pragma once

// Where the dialogs' controls sit, read both by the dialogs and by the artwork generator, whose
// pictures carry the field labels just above the fields and the buttons cut from the background
// under them. Plain integers, so that neither side needs the other's types.
namespace velmo::dialoglayout {

/// A rectangle in client coordinates, in pixels.
struct Box
{
    int left;
    int top;
    int width;
    int height;
};

/// A size in pixels.
struct Extent
{
    int width;
    int height;
};

/// A picture button: its normal picture BITMAPn (the hover picture is BITMAPn+1) and its place,
/// which is exactly the pictures' size.
struct ButtonPlace
{
    int picture;
    Box box;
};

/// A dialog window: its background picture BITMAPn and that picture's size, and the window's
/// outer size, frame included.
struct Window
{
    int background;
    Extent picture;
    Extent outer;
};

namespace power {
inline constexpr Window kWindow {3, {200, 150}, {199, 169}};
inline constexpr Box kBaseField {5, 31, 185, 20};
inline constexpr Box kExponentField {5, 75, 185, 20};
inline constexpr ButtonPlace kOk {4, {5, 105, 80, 25}};
inline constexpr ButtonPlace kCancel {6, {110, 105, 80, 25}};
} // namespace power

namespace root {
inline constexpr Window kWindow {8, {182, 111}, {185, 123}};
inline constexpr Box kOperandField {10, 35, 160, 20};
inline constexpr ButtonPlace kOk {9, {10, 60, 70, 25}};
inline constexpr ButtonPlace kCancel {11, {100, 60, 70, 25}};
} // namespace root

namespace extrafunctions {
inline constexpr Window kWindow {13, {200, 125}, {203, 155}};
inline constexpr Box kArgumentField {5, 60, 185, 20};
inline constexpr Box kFunctionBox {5, 8, 185, 21};
inline constexpr ButtonPlace kOk {14, {5, 90, 80, 25}};
inline constexpr ButtonPlace kCancel {16, {110, 90, 80, 25}};
} // namespace extrafunctions

namespace bitoperations {
inline constexpr Window kWindow {84, {200, 106}, {201, 110}};
inline constexpr ButtonPlace kOk {85, {5, 45, 80, 25}};
inline constexpr ButtonPlace kCancel {87, {110, 45, 80, 25}};
inline constexpr Box kOperationBox {5, 8, 185, 21};
} // namespace bitoperations

namespace baseconversion {
inline constexpr Window kWindow {91, {320, 130}, {324, 160}};
inline constexpr Box kTargetAlphabetField {90, 62, 195, 20};
inline constexpr Box kResultField {90, 105, 223, 20};
inline constexpr Box kSourceAlphabetField {90, 24, 195, 20};
inline constexpr Box kNumberField {5, 24, 55, 20};
inline constexpr ButtonPlace kConvert {92, {5, 105, 55, 20}};
inline constexpr ButtonPlace kSourceSystem {94, {284, 25, 30, 19}};
inline constexpr ButtonPlace kTargetSystem {96, {284, 63, 30, 19}};
} // namespace baseconversion

namespace about {
inline constexpr Window kWindow {18, {300, 300}, {306, 286}};
inline constexpr ButtonPlace kWebPage {19, {5, 201, 120, 35}};
} // namespace about

namespace legend {
inline constexpr Window kWindow {21, {300, 150}, {300, 150}};
inline constexpr Box kList {5, 10, 285, 100};
} // namespace legend

} // namespace velmo::dialoglayout
