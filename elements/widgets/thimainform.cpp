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

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <map>

namespace velmo {

namespace {

THIMainForm *s_mainForm = nullptr;

// A dialog's frame before the window system has ever reported one (and where there is none): a
// dialog frame of 3 pixels and a caption bar of 19.
constexpr QMarginsF kAssumedDialogFrame {3, 22, 3, 3};

// The frame last reported for each kind of dialog window. A window shown again is framed anew,
// and the window manager reports that frame only some time after the window is up, often with
// no move or resize to tell of it; the frame it will get is the one it had before.
std::map<THIMainForm::DialogFrame, QMarginsF> &lastReportedFrames()
{
    static std::map<THIMainForm::DialogFrame, QMarginsF> frames;
    return frames;
}

QFont controlsFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

Qt::WindowFlags dialogFlags(THIMainForm::DialogFrame frame)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame == THIMainForm::DialogFrame::Single)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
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
    , m_outerSize(size)
{
    s_mainForm = this;
    setWindowTitle(caption);
    setBaseSize(size); // see resizeHeight
    setFixedSize(size);
    setFont(controlsFont());
    // The picture is the whole background: nothing is erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    centre(size);
    registerStart();
}

THIMainForm::THIMainForm(THIMainForm &owner, const QString &caption, QSize outerSize,
                         DialogFrame frame)
    : QWidget(&owner, dialogFlags(frame))
    , m_owner(&owner)
    , m_outerSize(outerSize)
    , m_frame(frame)
{
    owner.m_dialogs.emplace_back(this);
    setWindowTitle(caption);
    setFont(controlsFont());
    setBackgroundColour(palette().color(QPalette::Button));
    fitOuterSize();
    centre(outerSize);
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
    // Sized while still hidden: a window resized on its way to the screen is placed by its client
    // area, no longer by its frame, and would leave the centre.
    if (!isVisible())
        fitOuterSize();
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
    fitOuterSize();
}

void THIMainForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window manager activates a window it has framed.
    if (event->type() == QEvent::ActivationChange)
        fitOuterSize();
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
    if (!isDialog())
        show();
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

void THIMainForm::hideDialog()
{
    if (QWidget *target = m_returnTo) {
        QTimer::singleShot(0, target, [target] {
            if (target->isVisible())
                target->activateWindow();
        });
    }
    m_returnTo.clear();
    hide();
}

void THIMainForm::fitOuterSize()
{
    if (!isDialog())
        return;
    std::map<DialogFrame, QMarginsF> &lastFrames = lastReportedFrames();
    // A hidden window has no frame, whatever the window manager left written on it.
    if (QWindow *window = windowHandle(); window && isVisible()) {
        if (const std::optional<QMarginsF> reported = reportedFrame(*window))
            lastFrames[m_frame] = *reported;
    }
    const auto last = lastFrames.find(m_frame);
    const QMarginsF frame = last != lastFrames.end() ? last->second : kAssumedDialogFrame;
    // While the window manager frames a window it reports places on the way that are not yet the
    // window's own, and a resize sends the place last reported along with the size: a shown
    // window is resized only when its frame has changed.
    if (isVisible() && m_fittedFrame == frame)
        return;
    m_fittedFrame = frame;
    // Whole logical pixels: at a scale of 2 an odd frame leaves the outer size half a pixel off.
    setFixedSize(QSizeF(m_outerSize).shrunkBy(frame).toSize());
}

void THIMainForm::resizeHeight(int height)
{
    if (height <= 0)
        return;
    // At a fractional scale the toolkit asks the window manager to size the window in steps of
    // the device pixels of one logical pixel (2 at 1.75). Counted from a base of 0 those steps
    // miss an odd size such as 525, and the window would lose its last row and column; from a
    // base of the window's own size it needs none.
    setBaseSize(width(), height);
    setFixedHeight(height);
}

} // namespace velmo
