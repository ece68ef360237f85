// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main menu: its item tree as the user sees it, and the commands in the order the item
// dispatcher tries them. Kept as data so that both can be read against the menu they make.

#include "elements/core/popupmenuservice.h"
#include "elements/core/uitext.h"

#include <array>
#include <vector>

namespace velmo {

/// What choosing a main-menu command does.
enum class MenuCommand {
    NormalView,         ///< the window 300 high; "нормальный" saved as the view
    LiteView,           ///< the window cut to its top 160 rows; "lite" saved as the view
    ClearArchive,       ///< empty the archive
    OpenLegend,         ///< open the legend dialog
    OpenAbout,          ///< open the about dialog
    Exit,               ///< close the main window, as its close button does
    OpenBaseConversion, ///< open the base conversion dialog
    KeepArchive,        ///< turn keeping the archive across restarts on or off
    SaveArchive,        ///< save the archive to a text file the user chooses
};

namespace menucaption {
inline constexpr char kView[] = QT_TRANSLATE_NOOP("velmo", "Вид");
inline constexpr char kNormalView[] = QT_TRANSLATE_NOOP("velmo", "нормальный");
inline constexpr char kLiteView[] = "lite";
inline constexpr char kBaseConversion[] =
    QT_TRANSLATE_NOOP("velmo", "Перевод между система счисления");
inline constexpr char kClearArchive[] = QT_TRANSLATE_NOOP("velmo", "Очистить архив");
inline constexpr char kKeepArchive[] = QT_TRANSLATE_NOOP("velmo", "Хранить архив");
inline constexpr char kSaveArchive[] = QT_TRANSLATE_NOOP("velmo", "Сохранить архив…");
inline constexpr char kLegend[] = QT_TRANSLATE_NOOP("velmo", "Расшифровка обозначений");
inline constexpr char kAbout[] = QT_TRANSLATE_NOOP("velmo", "О программе");
inline constexpr char kExit[] = QT_TRANSLATE_NOOP("velmo", "Выход");
} // namespace menucaption

struct MenuDispatchRow
{
    const char *caption; ///< compared exactly, case and all, with the chosen caption
    MenuCommand command;
};

/// The dispatcher's matchers, in the order they see a caption.
inline constexpr std::array<MenuDispatchRow, 9> kMenuDispatch {{
    {menucaption::kNormalView, MenuCommand::NormalView},
    {menucaption::kLiteView, MenuCommand::LiteView},
    {menucaption::kClearArchive, MenuCommand::ClearArchive},
    {menucaption::kLegend, MenuCommand::OpenLegend},
    {menucaption::kAbout, MenuCommand::OpenAbout},
    {menucaption::kExit, MenuCommand::Exit},
    {menucaption::kBaseConversion, MenuCommand::OpenBaseConversion},
    {menucaption::kKeepArchive, MenuCommand::KeepArchive},
    {menucaption::kSaveArchive, MenuCommand::SaveArchive},
}};

/// The item tree, top to bottom. "Keep the archive" is shown unchecked until the saved setting
/// or the user checks it.
inline std::vector<MenuItem> mainMenuItems()
{
    using namespace menucaption;
    return {
        {kView, {{kNormalView, {}}, {kLiteView, {}}}},
        {kBaseConversion, {}},
        {kClearArchive, {}},
        {kKeepArchive, {}, true},
        {kSaveArchive, {}},
        {kLegend, {}},
        {kAbout, {}},
        {kExit, {}},
    };
}

} // namespace velmo
