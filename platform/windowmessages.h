#ifndef WINDOWMESSAGES_H
#define WINDOWMESSAGES_H

#include <QObject>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>

class QSocketNotifier;

// Stand-in for native window handles and synchronous window messages
// (SendMessage, FindWindow by class, IsWindow, InvalidateRect, the widget's
// native-event hook).
//
// Linux: a window is a "mailbox" owned by a process: a Unix-domain socket
// "wnd-<handle>.sock" in runtimeFolder(), plus "wnd-<handle>.class" holding
// the class name so that findWindow() finds it. A handle is pid * 1024 + a
// per-process number: unique across processes, never 0, and it fits the
// 32 bits that the shared clock block keeps for a window handle.
//
// Faithful: message numbers, wParam/lParam/answer values, synchronous sends
// that serve the sender's own mailboxes while waiting (as Windows delivers
// sent messages to a thread blocked in SendMessage), 0 as the answer of a
// missing window. Simulated: the send gives up after sendTimeout() with 0
// (Windows would wait forever); invalidateRect only checks the handle, the
// WM_PAINT that follows it tells the peer what to paint.
//
// Only connections of the same user are accepted (SO_PEERCRED); frames have
// a fixed size and anything else closes the connection.
namespace WindowMessages {

typedef quint32 WindowHandle;
typedef quint64 WParam;
typedef qint64 LParam;
typedef qint64 LResult;

enum Message : unsigned {
    WM_NULL = 0x0000,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_USER = 0x0400
};

struct ZsWindowMessage {
    WindowHandle hwnd;
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// The first live window whose class name is className (exact match), 0 when
// none. Leftovers of dead processes are removed on the way.
WindowHandle findWindow(const QString& className);

// Delivers the message to the window and returns its answer. Blocks until
// the answer comes, serving the calling thread's own mailboxes meanwhile.
// 0 for handle 0, no such window, a refused connection or a time-out.
// A window of the calling thread is called directly.
LResult sendMessage(WindowHandle handle, unsigned message, WParam wParam = 0, LParam lParam = 0);

// Delivers the message without waiting for its answer (SendMessageCallback
// without the callback): true when it went out. The answer waits with the
// thread's connection to the window until takeAnswer() reads it; a later
// message to the window waits for it first and keeps it. A window of the
// calling thread is called directly and its answer kept.
bool sendMessageNoWait(WindowHandle handle, unsigned message, WParam wParam = 0, LParam lParam = 0);

enum class AnswerState {
    Answered, // *result holds the answer
    Pending,  // it may still come (only without waiting)
    None      // none will come: nothing sent, taken already, the connection broke or the wait timed out
};

// The answer to the message sent last with sendMessageNoWait to the window,
// taken once. With wait, it is waited for up to sendTimeout(), serving the
// calling thread's own mailboxes meanwhile.
AnswerState takeAnswer(WindowHandle handle, LResult* result, bool wait);

// Serves the messages sent to the calling thread's mailboxes that have
// arrived, as a send's wait does, without running the event loop; waits up to
// waitMs for the first. True when something was ready.
bool serveSentMessages(int waitMs);

// True for a live mailbox of this user.
bool isWindow(WindowHandle handle);

// Marks a rectangle of the window invalid. Nothing is sent (the peer paints
// on the WM_PAINT that follows); true when the window's mailbox exists.
bool invalidateRect(WindowHandle handle, const QRect& rect, bool erase);

// The time sendMessage waits for an answer, in milliseconds (default 3000).
int sendTimeout();
void setSendTimeout(int milliseconds);

}

// One window of this process. Incoming messages are dispatched on the thread
// that created it: from the event loop, or from inside a sendMessage of that
// thread. Unhandled messages are answered 0. The socket and class file are
// removed when the object is destroyed.
class ZcMailbox : public QObject
{
    Q_OBJECT

public:
    // handled, *result = answer; result starts as 0.
    typedef std::function<bool(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result)>
        Handler;

    explicit ZcMailbox(const QString& className = QString(), QObject* parent = nullptr);
    ~ZcMailbox() override;

    // False when the socket could not be created (handle() is then 0).
    bool isValid() const;
    WindowMessages::WindowHandle handle() const;
    QString className() const;

    void setHandler(const Handler& handler);

    // Called for every incoming message; the default calls the handler.
    virtual bool winEvent(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result);

private:
    friend class ZcMessageService;
    WindowMessages::WindowHandle m_handle = 0;
    QString m_className;
    Handler m_handler;
    int m_listenFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

#endif
