// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/services.h"
#include "elements/core/tdata.h"
#include "mainwindow/mainwindowgraph.h"
#include "tests/support/fixedscreen.h"
#include "tests/support/installedservice.h"
#include "tests/support/memorysettings.h"
#include "tests/support/recordingclipboard.h"
#include "tests/support/recordingmessagebox.h"
#include "tests/support/scriptedpopupmenu.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class ArchiveListView;
class THIImgBtn;

/// Where the user finds the keypad's buttons: the top-left corner of each picture.
namespace keypad {
constexpr QPoint kOne {10, 160};
constexpr QPoint kTwo {45, 160};
constexpr QPoint kThree {80, 160};
constexpr QPoint kFour {10, 191};
constexpr QPoint kSeven {10, 222};
constexpr QPoint kZero {10, 253};
constexpr QPoint kPlus {113, 160};
constexpr QPoint kMinus {113, 191};
constexpr QPoint kDivide {113, 222};
constexpr QPoint kOpenBracket {145, 160};
constexpr QPoint kClear {45, 253};
constexpr QPoint kRemoveLast {211, 191};
constexpr QPoint kEquals {211, 222};
constexpr QPoint kMod {246, 160};
constexpr QPoint kPoint {246, 253};
constexpr QPoint kAboutStrip {11, 37};
constexpr QPoint kMenuStrip {128, 37};
} // namespace keypad

/// The main graph on a 1280×1024 screen with the message box, popup menu and clipboard answered
/// by recording fakes. The graph is built with the event gate closed; `start()` then does what
/// the program does next. Every test leaves the gate closed and the start-up list empty.
class MainGraphFixture : public testing::Test
{
protected:
    MainGraphFixture();
    ~MainGraphFixture() override;

    /// Builds the graph, as the program does before opening the gate.
    void build();
    /// Builds the graph if needed, opens the gate, runs the start actions and waits until the
    /// window is active.
    void start();
    MainWindowGraph &graph() { return *m_graph; }
    /// Closes the main window and frees the graph, as the program does at exit.
    void shutDown();

    /// The picture button whose picture starts at `topLeft`, or null.
    THIImgBtn *buttonAt(QPoint topLeft) const;
    /// A left click on the button at `topLeft`, which also gives it the focus.
    void click(QPoint topLeft);
    /// Clicks the buttons one after another.
    void click(std::initializer_list<QPoint> buttons);
    /// A key pressed and released, delivered by the window system to the main window.
    void type(int key, Qt::KeyboardModifiers modifiers = {});
    /// Gives the keyboard focus to the expression line.
    void focusLine();
    /// Gives the keyboard focus to a keypad button.
    void focusButton();
    /// One of the two above.
    void focusLineOrButton(bool line) { line ? focusLine() : focusButton(); }

    /// The expression line's text.
    std::string line() const;
    /// The archive's entries in list order.
    std::vector<std::string> archive() const;
    ArchiveListView &archiveView() const;
    /// Empties the archive through its container's clear input.
    void clearArchive();
    /// A left click on the archive's `row`.
    void selectArchiveRow(int row);
    /// A right press over the archive's `row`; the popup answers with `caption`.
    void chooseInArchive(int row, const std::string &caption);
    /// The texts of the message boxes shown, oldest first.
    std::vector<std::string> boxTexts() const;
    /// The value of the focus flag `EditControl` now.
    static TData focusFlag();

    FixedScreen m_screen {1280, 1024};
    RecordingMessageBox m_boxes;
    ScriptedPopupMenu m_popup;
    RecordingClipboard m_clipboard;
    // The window reads and writes its view and float settings at every start: each test starts
    // from an empty store that accepts writes, so none sees what an earlier one saved.
    MemorySettings m_freshSettings;

private:
    InstalledService<ScreenService> m_installedScreen {&Services::setScreen, &m_screen};
    InstalledService<MessageBoxService> m_installedBoxes {&Services::setMessageBox, &m_boxes};
    InstalledService<PopupMenuService> m_installedPopup {&Services::setPopupMenu, &m_popup};
    InstalledService<ClipboardService> m_installedClipboard {&Services::setClipboard, &m_clipboard};
    InstalledService<SettingsService> m_installedFreshSettings {&Services::setSettings,
                                                                &m_freshSettings};
    std::unique_ptr<MainWindowGraph> m_graph;
};

/// The main graph after start-up: window shown and active, gate open.
class RunningGraphFixture : public MainGraphFixture
{
protected:
    RunningGraphFixture() { start(); }
};

} // namespace velmo
