// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <QMarginsF>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWindow;

namespace velmo {

/// A window form. Made without an owner it is the main window: frameless, of a fixed size, shaped
/// and painted by its background picture. Made with an owner form it is a dialog window: a
/// separate window with a caption bar that a close request only hides. Either kind is centred on
/// the screen and registers a start action; every key-down inside it reaches `keyPressed` before
/// the control with the focus handles it.
class THIMainForm : public QWidget
{
    Q_OBJECT

public:
    /// The frame of a dialog window.
    enum class DialogFrame {
        Dialog, ///< caption bar with the window menu and the close box
        Single, ///< the same and a minimize box
    };

    /// The main window with `caption` (shown on the taskbar, not drawn) and client `size`. Its
    /// start action raises `created`, then shows it.
    THIMainForm(const QString &caption, QSize size);
    /// A dialog window owned by `owner`, of the fixed client size `clientSize`; the window
    /// manager's frame goes round it. Its start action raises `created` and leaves it hidden.
    THIMainForm(THIMainForm &owner, const QString &caption, QSize clientSize,
                DialogFrame frame = DialogFrame::Dialog);
    ~THIMainForm() override;

    /// The main window now, or null.
    static THIMainForm *mainForm();

    /// True for a dialog window.
    bool isDialog() const { return m_owner != nullptr; }
    /// Paints `picture` at the top-left corner; for the main window it also sets the window's
    /// shape: pixels of the key colour are left out.
    void setBackground(const QImage &picture);
    /// The colour of a dialog window's background.
    void setBackgroundColour(const QColor &colour);
    /// Dialog windows: hand every key-down to the main window's handler first.
    void setKeysToOwner(bool on) { m_keysToOwner = on; }
    /// The control that has the keyboard focus when the window is first shown, and again whenever
    /// one of its dialog windows closes; left to the tab order when none is set.
    void setHomeControl(QWidget *control) { m_homeControl = control; }
    /// Keeps the window above all others, or not, without moving it or changing its visibility;
    /// the main window's dialogs are then kept above the others as long as it is.
    void setStaysOnTop(bool on);
    /// Dialog windows: the integer 0 hides the window; any other value (or none) shows it, brings
    /// it to the front and gives it the keyboard focus, remembering the window that had it.
    void openDialog(const TData &value);
    /// Runs `action` once the window has first been drawn, or at once if that is past: work the
    /// first picture does not need stays out of the wait for it. A window that is not drawn
    /// within a second of its start (one started minimized) runs it then.
    void afterFirstPaint(std::function<void()> action);
    /// A key-down in a window of its own that belongs to the form, such as an open drop-down
    /// list: it reaches `keyPressed` (and the main window's handler where asked) as a key-down
    /// in the form does.
    void handKeyDown(const QKeyEvent &key);

    /// Raised by the start action.
    OutputPoint created;
    /// A key was pressed in the window; carries the virtual-key code (modifiers chained).
    OutputPoint keyPressed;
    /// `openDialog` as an operation.
    InputPoint open {[this](const TData &value) {
        openDialog(value);
    }};
    /// Close request: the main window closes, a dialog window hides.
    InputPoint closeWindow {[this](const TData &) {
        close();
    }};
    /// Sets the window's height to the value; the top-left corner stays.
    InputPoint setHeight {[this](const TData &value) {
        resizeHeight(value.toInteger());
    }};
    /// Always on top for a value other than 0, normal order for 0.
    InputPoint stayOnTop {[this](const TData &value) {
        setStaysOnTop(value.toInteger() != 0);
    }};
    /// Minimizes the window.
    InputPoint minimize {[this](const TData &) {
        showMinimized();
    }};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void registerStart();
    void start();
    void centre(QSize outerSize);
    void watchKeys();
    void keyDown(const TData &key);
    void hideDialog();
    void goHome();
    void prepareShowing();
    void createWindow();
    QPoint centredBy(const QMarginsF &frame) const;
    void recentreByReportedFrame();
    void resizeHeight(int height);
    void keepAboveWithOwner(bool on);
    void runAfterFirstPaintWhenIdle();
    void runAfterFirstPaint();

    THIMainForm *m_owner = nullptr;
    std::vector<QPointer<THIMainForm>> m_dialogs;
    QPixmap m_picture;
    DialogFrame m_frame = DialogFrame::Dialog;
    // Whether the dialog has been placed for its first opening.
    bool m_placed = false;
    // The frame the first opening was centred by, until the window manager reports the real one.
    std::optional<QMarginsF> m_centredBy;
    // A dialog: kept above the windows that are not, as its owner is.
    bool m_keptAbove = false;
    bool m_keysToOwner = false;
    QPointer<QWindow> m_keyWindow;
    QPointer<QWidget> m_returnTo;
    QPointer<QWidget> m_homeControl;
    // The home control takes the focus when the window is next activated.
    bool m_homeOnActivation = false;
    // Actions waiting for the first paint; the flag says the wait is over.
    std::vector<std::function<void()>> m_afterFirstPaint;
    bool m_firstPaintPast = false;
    bool m_waitingForIdle = false;
};

} // namespace velmo
