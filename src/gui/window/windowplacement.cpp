#include "gui/window/windowplacement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace tessaron {

namespace {

// The frame a window manager puts around `window`, as far as it is known: none
// before it has said, and none while what it says makes no sense. A reparenting
// window manager shows for a moment a frame inside out, or with its sides
// swapped (the title bar's height at the bottom); a frame's widest side is the
// top, where its title bar is.
QMargins knownFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.right() < 0 || frame.bottom() < 0 ||
        frame.top() < std::max({frame.left(), frame.right(), frame.bottom()}))
        return {};
    return frame;
}

// Whether the window has the size it is to have, and not one a window manager
// gives it for a moment while it frames it (openbox maps a window at 1x1 now and
// then, and sizes it a moment later): a window centred on such a size stands
// with its corner in the middle of the screen.
bool sizeSettled(const QWidget *window)
{
    const QSize least =
        window->minimumSize().expandedTo(window->minimumSizeHint()).expandedTo(QSize(2, 2));
    return window->width() >= least.width() && window->height() >= least.height();
}

// Makes a window that can be resized no larger than nine tenths of its screen's
// free area, frame included: its text then scrolls. A window as large as the
// screen is one a window manager may take for a maximised one and place as it
// likes (openbox then puts its title bar off the screen).
void fitToScreen(QWidget *window, const QRect &free, const QMargins &frame)
{
    if (window->minimumSize() == window->maximumSize())
        return;
    const QSize room = (free.size() * 9 / 10).shrunkBy(frame);
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
}

// Where a window's frame goes: the middle of its screen, for the outer size,
// frame included; a window larger than the screen's free area stands with its
// title bar on it, where it can be reached.
QPoint centredPlace(const QWidget *window, const QScreen *screen, const QMargins &frame)
{
    const QRect area = screen->geometry();
    const QRect free = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    int x = area.x() + (area.width() - outer.width()) / 2;
    int y = area.y() + (area.height() - outer.height()) / 2;
    x = std::max(free.left(), std::min(x, free.right() + 1 - outer.width()));
    y = std::max(free.top(), std::min(y, free.bottom() + 1 - outer.height()));
    return {x, y};
}

void moveToCentre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins frame = knownFrame(window);
    fitToScreen(window, screen->availableGeometry(), frame);
    window->move(centredPlace(window, screen, frame));
}

// An X11 event as the xcb platform hands it to native filters: its type, and for a
// property change the window whose property changed.
struct XcbPropertyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t window;
};
constexpr std::uint8_t kXcbPropertyNotify = 28;

// The frame a window manager puts around a window is known only once it says so:
// until then a window is centred on its own size, and once its frame is known,
// once more on the framed size, which is what the eye sees centred. An X11 window
// manager tells the frame by setting a property on the window (_NET_FRAME_EXTENTS),
// so each property change of the window is a moment to look; the frame is read
// once Qt has taken the change in. A window manager that frames nothing sets no
// such property, and the first place stays. Nothing is polled.
//
// While it frames a window, a window manager may show it for a moment with a
// size or a frame it does not keep (openbox: 1x1, or the frame's sides swapped),
// and a move asked at that moment can land off by the frame. So for a short
// while after its first move the window is looked at again whenever it moves or
// its properties change, and put back, a few times at most, if it does not
// stand where it was put. Afterwards it stays where the user puts it.
class FrameCentring : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr char kName[] = "frameCentring";

    explicit FrameCentring(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kName));
        m_settle.setSingleShot(true);
        m_settle.setInterval(kSettleMs);
        connect(&m_settle, &QTimer::timeout, this, &QObject::deleteLater);
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameCentring() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    FrameCentring(const FrameCentring &) = delete;
    FrameCentring &operator=(const FrameCentring &) = delete;

    // The window is to be shown again: it is framed anew.
    void restart()
    {
        m_settle.stop();
        m_moves = 0;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // A platform that knows the frame when the window shows (Wayland's own
        // decorations) has it at once.
        if (event->type() == QEvent::Show || event->type() == QEvent::Move ||
            event->type() == QEvent::Resize)
            look();
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_window || !m_window->windowHandle())
            return false;
        const auto *event = static_cast<const XcbPropertyNotify *>(message);
        if ((event->responseType & 0x7f) == kXcbPropertyNotify &&
            event->window == m_window->windowHandle()->winId())
            QTimer::singleShot(0, this, &FrameCentring::look); // after Qt has read it
        return false;
    }

private:
    // How long after its first move a window is still put back, and how often.
    static constexpr int kSettleMs = 1000;
    static constexpr int kMostMoves = 4;

    void look()
    {
        QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
        if (m_moves >= kMostMoves || !handle || !m_window->isVisible() ||
            knownFrame(m_window).isNull() || !sizeSettled(m_window) || !m_window->screen())
            return;
        const QPoint place = centredPlace(m_window, m_window->screen(), knownFrame(m_window));
        if (m_moves > 0 && m_window->frameGeometry().topLeft() == place)
            return;
        moveToCentre(m_window);
        if (m_moves++ == 0)
            m_settle.start();
    }

    QPointer<QWidget> m_window;
    int m_moves = 0;
    QTimer m_settle;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    moveToCentre(window);
    if (window->isVisible())
        return;
    if (auto *centring = window->findChild<FrameCentring *>(QLatin1String(FrameCentring::kName),
                                                            Qt::FindDirectChildrenOnly))
        centring->restart();
    else
        new FrameCentring(window);
}

qreal screenRatio(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace tessaron
