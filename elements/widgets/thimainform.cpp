// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thimainform.h"

#include "elements/core/eventgate.h"
#include "elements/core/keyevent.h"
#include "elements/core/services.h"
#include "elements/core/startuplist.h"
#include "elements/core/tdata.h"
#include "elements/widgets/opaquepixmap.h"
#include "elements/widgets/pictureshape.h"
#include "elements/widgets/virtualkey.h"
#include "elements/widgets/windowframe.h"
#include "resources/dialoglayout.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <map>
#include <optional>
#include <utility>

namespace velmo {

namespace {

THIMainForm *s_mainForm = nullptr;

QSize screenSize()
{
    const ScreenSize screen = Services::screen().size();
    return QSize(screen.width, screen.height);
}

// The frame a dialog is centred by while the window manager has not said its own (or where
// there is none).
constexpr QMargins kAssumedDialogFrame {layout::kSizesFrame.left, layout::kSizesFrame.top,
                                        layout::kSizesFrame.right, layout::kSizesFrame.bottom};

// The frame each kind of dialog window was last given. Window managers that cannot tell a frame
// before a window is shown still give the next window of the same kind the same frame.
std::map<THIMainForm::DialogFrame, QMarginsF> &knownFrames()
{
    static std::map<THIMainForm::DialogFrame, QMarginsF> frames;
    return frames;
}

QFont controlsFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

// Every dialog window is an ordinary window to the toolkit: for a dialog window it names a window
// the dialog belongs to, the main window (which some window managers minimize along with the
// dialog, leaving nothing on the screen to bring either back) or else a hidden window of its own
// (which some window managers reject). The window manager is told of a dialog when it is shown.
Qt::WindowFlags dialogFlags(THIMainForm::DialogFrame frame)
{
    const Qt::WindowFlags caption = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == THIMainForm::DialogFrame::Single)
        return caption | Qt::WindowMinimizeButtonHint;
    return caption;
}

// Gives `form` the fixed size `size`. At a fractional scale the toolkit asks the window manager
// to size a window in steps of the device pixels of one logical pixel (2 at 1.5 and 1.75), from a
// base of -2 device pixels: an odd size such as 269 is off those steps, and window managers round
// it to them, some up and some down. A step of the window's own size from a base of 0 leaves the
// window's size the one size it can have.
// The toolkit hands these on to a native window made later only in part: it is given them again.
void fixSize(QWidget &form, QSize size)
{
    form.setFixedSize(size);
    form.setBaseSize(0, 0);
    form.setSizeIncrement(size);
    if (QWindow *window = form.windowHandle()) {
        window->setBaseSize(QSize(0, 0));
        window->setSizeIncrement(size);
    }
}

CaptionBoxes captionBoxesOf(THIMainForm::DialogFrame frame)
{
    return frame == THIMainForm::DialogFrame::Single ? CaptionBoxes::CloseAndMinimize
                                                     : CaptionBoxes::Close;
}

int32_t modifiersOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    int32_t modifiers = NoModifier;
    if (held.testFlag(Qt::ShiftModifier))
        modifiers |= ShiftModifier;
    if (held.testFlag(Qt::ControlModifier))
        modifiers |= ControlModifier;
    if (held.testFlag(Qt::AltModifier))
        modifiers |= AltModifier;
    return modifiers;
}

} // namespace

THIMainForm::THIMainForm(const QString &caption, QSize size)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    s_mainForm = this;
    setWindowTitle(caption);
    fixSize(*this, size);
    setFont(controlsFont());
    // The picture is the whole background: nothing is erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    centre(size);
    registerStart();
}

THIMainForm::THIMainForm(THIMainForm &owner, const QString &caption, QSize clientSize,
                         DialogFrame frame)
    : QWidget(&owner, dialogFlags(frame))
    , m_owner(&owner)
    , m_frame(frame)
    , m_keptAbove(owner.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
{
    owner.m_dialogs.emplace_back(this);
    setWindowTitle(caption);
    setFont(controlsFont());
    setBackgroundColour(palette().color(QPalette::Button));
    // The same inside on every desktop: the window manager's frame goes round it, so no frame
    // reported late ever asks for a shown window to be resized.
    fixSize(*this, clientSize);
    centre(clientSize.grownBy(kAssumedDialogFrame));
    registerStart();
}

THIMainForm::~THIMainForm()
{
    if (s_mainForm == this)
        s_mainForm = nullptr;
}

THIMainForm *THIMainForm::mainForm()
{
    return s_mainForm;
}

void THIMainForm::setBackground(const QImage &picture)
{
    m_picture = opaquePixmap(picture);
    update();
    if (isDialog())
        return;
    const QRegion shape = shapeFromPicture(picture);
    // A shape covering the whole window would only cost the window system work.
    if (QRegion(rect()).subtracted(shape).isEmpty())
        clearMask();
    else
        setMask(shape);
}

void THIMainForm::setBackgroundColour(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void THIMainForm::setStaysOnTop(bool on)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow *window = windowHandle();
    if (!window) {
        setWindowFlags(flags);
        return;
    }
    // New flags on the widget would re-create the native window: under a window manager the new
    // one is never reported active, so its controls get no focus-in and the key routing goes
    // wrong. The existing native window takes the new stacking in place and keeps its place, its
    // focus and its activation.
    overrideWindowFlags(flags);
    window->setFlags(flags);
    // A dialog of a calculator kept above the other windows would open behind it: the dialogs are
    // kept above as long as it is.
    for (const QPointer<THIMainForm> &dialog : m_dialogs) {
        if (dialog)
            dialog->keepAboveWithOwner(on);
    }
}

void THIMainForm::keepAboveWithOwner(bool on)
{
    m_keptAbove = on;
    // A hidden dialog is told when it is next shown. The toolkit's own flag for it would make a
    // new native window at the next showing, without the hints given to this one.
    if (QWindow *window = windowHandle(); window && isVisible())
        setKeptAbove(*window, on);
}

void THIMainForm::openDialog(const TData &value)
{
    if (value.kind() == DataKind::Integer && value.integerPart() == 0) {
        hideDialog();
        return;
    }
    QWidget *active = QApplication::activeWindow();
    if (active != this)
        m_returnTo = active ? active : m_owner;
    if (!isVisible())
        prepareShowing();
    // Opened again while minimized, it comes back as it was.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool THIMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Watching the native window sees each key once, before it reaches the focused control, and
    // leaves it to that control.
    if (watched != m_keyWindow || event->type() != QEvent::KeyPress)
        return false;
    // An open popup menu or list owns the keys. Where the window system keeps the keyboard on
    // this window meanwhile (Wayland), they still pass here on their way to the popup.
    if (QApplication::activePopupWidget())
        return false;
    handKeyDown(*static_cast<QKeyEvent *>(event));
    return false;
}

void THIMainForm::handKeyDown(const QKeyEvent &key)
{
    if (const int code = virtualKeyCode(physicalKeyOf(key)); code != 0)
        keyDown(keyEvent(code, modifiersOf(key)));
}

void THIMainForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect covered(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
    const QRegion uncovered = QRegion(rect()).subtracted(covered);
    if (!autoFillBackground()) {
        for (const QRect &part : uncovered)
            painter.fillRect(part, palette().color(QPalette::Button));
    }
    painter.drawPixmap(0, 0, m_picture);
    if (!m_afterFirstPaint.empty() && !m_waitingForIdle)
        runAfterFirstPaintWhenIdle();
}

void THIMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchKeys();
}

void THIMainForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Framing the window moves its client area: the frame has been reported by now.
    recentreByReportedFrame();
}

void THIMainForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window manager activates a window it has framed.
    if (event->type() == QEvent::ActivationChange)
        recentreByReportedFrame();
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_homeControl
        && std::exchange(m_homeOnActivation, false))
        m_homeControl->setFocus(Qt::ActiveWindowFocusReason);
}

void THIMainForm::closeEvent(QCloseEvent *event)
{
    if (isDialog()) {
        event->ignore();
        hideDialog();
        return;
    }
    for (const QPointer<THIMainForm> &dialog : m_dialogs) {
        if (dialog)
            dialog->close();
    }
    EventGate::close();
    event->accept();
}

void THIMainForm::registerStart()
{
    StartupList::add([form = QPointer<THIMainForm>(this)] {
        if (form)
            form->start();
    });
}

void THIMainForm::start()
{
    created.fire(TData());
    if (!isDialog()) {
        createWindow();
        goHome();
        show();
    }
    if (!m_afterFirstPaint.empty())
        QTimer::singleShot(1000, this, &THIMainForm::runAfterFirstPaint);
}

void THIMainForm::afterFirstPaint(std::function<void()> action)
{
    if (m_firstPaintPast)
        action();
    else
        m_afterFirstPaint.push_back(std::move(action));
}

void THIMainForm::runAfterFirstPaintWhenIdle()
{
    // The children are drawn after this form, and the whole picture goes out to the window
    // system only when the event loop is about to wait: the actions run after that.
    auto *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        QTimer::singleShot(0, this, &THIMainForm::runAfterFirstPaint);
        return;
    }
    m_waitingForIdle = true;
    connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { QTimer::singleShot(0, this, &THIMainForm::runAfterFirstPaint); },
        Qt::SingleShotConnection);
}

void THIMainForm::runAfterFirstPaint()
{
    m_firstPaintPast = true;
    for (const std::function<void()> &action : std::exchange(m_afterFirstPaint, {}))
        action();
}

void THIMainForm::centre(QSize outerSize)
{
    // Integer division rounds toward zero, also on a screen smaller than the window.
    const ScreenSize screen = Services::screen().size();
    move((screen.width - outerSize.width()) / 2, (screen.height - outerSize.height()) / 2);
}

void THIMainForm::watchKeys()
{
    QWindow *window = windowHandle();
    if (window == m_keyWindow)
        return;
    if (m_keyWindow)
        m_keyWindow->removeEventFilter(this);
    m_keyWindow = window;
    if (window)
        window->installEventFilter(this);
}

void THIMainForm::keyDown(const TData &key)
{
    if (m_keysToOwner && m_owner)
        m_owner->keyDown(key);
    keyPressed.fire(key);
}

// An inactive window is only marked: a control given the focus there would take the keys that
// reach the window before it is active (a bare X server hands them to the window under the
// pointer) without ever hearing that it has the focus, and the key routing would go wrong.
void THIMainForm::goHome()
{
    if (!m_homeControl)
        return;
    if (isActiveWindow())
        m_homeControl->setFocus(Qt::OtherFocusReason);
    else
        m_homeOnActivation = true;
}

void THIMainForm::hideDialog()
{
    if (m_owner)
        m_owner->goHome();
    if (QWidget *target = m_returnTo) {
        QTimer::singleShot(0, target, [target] {
            if (target->isVisible())
                target->activateWindow();
        });
    }
    m_returnTo.clear();
    // Left before its frame was reported: it stays where it was shown.
    m_centredBy.reset();
    hide();
}

void THIMainForm::prepareShowing()
{
    // The native window is made here, on the first opening: nothing is drawn for a dialog nobody
    // opens. Not through winId(), which would make the main window's controls native windows.
    createWindow();
    QWindow *window = windowHandle();
    if (!window)
        return;
    // The toolkit writes its own hints whenever it sets the window's flags; these are the ones
    // that hold when the window manager frames the window.
    setCaptionBoxes(*window, captionBoxesOf(m_frame));
    if (m_frame == DialogFrame::Dialog)
        setDialogType(*window);
    setKeptAbove(*window, m_keptAbove);
    if (m_placed)
        return;
    m_placed = true;
    // Not owned by the main window on the desktop: some window managers (openbox) offer a
    // minimize box whatever the hints say, and minimize the window a dialog belongs to along with
    // it.
    window->setTransientParent(nullptr);
    std::optional<QMarginsF> frame = frameBeforeShowing(*window);
    if (!frame) {
        const auto known = knownFrames().find(m_frame);
        if (known != knownFrames().end())
            frame = known->second;
    }
    m_centredBy = frame.value_or(QMarginsF(kAssumedDialogFrame));
    if (!frame)
        return;
    // The place is the frame's, as it was before the native window existed: the window manager
    // puts the frame there, and a later opening finds the window where the user left it.
    const QPoint place = centredBy(*frame);
    move(place);
    window->setFramePosition(place);
}

void THIMainForm::createWindow()
{
    if (testAttribute(Qt::WA_WState_Created))
        return;
    create();
    fixSize(*this, size());
}

QPoint THIMainForm::centredBy(const QMarginsF &frame) const
{
    return centredFramePosition(size(), frame, screenSize());
}

void THIMainForm::recentreByReportedFrame()
{
    QWindow *window = windowHandle();
    if (!m_centredBy || !window || !isVisible())
        return;
    const std::optional<QMarginsF> reported = reportedFrame(*window);
    if (!reported)
        return;
    knownFrames()[m_frame] = *reported;
    const QMarginsF assumed = *std::exchange(m_centredBy, std::nullopt);
    // A window manager that could not tell its frame in advance gives one of another size: the
    // first opening moves to the centre once, before anybody could have moved it.
    if (const auto place = recentredFramePosition(size(), assumed, *reported, screenSize()))
        window->setFramePosition(*place);
}

void THIMainForm::resizeHeight(int height)
{
    if (height <= 0)
        return;
    fixSize(*this, QSize(width(), height));
}

} // namespace velmo
