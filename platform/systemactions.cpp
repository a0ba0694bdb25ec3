/*
 * Carries out shutdown, restart, log off and lock through logind on the D-Bus system bus, unless a
 * backend installed with setSystemActionBackend takes them. Each action's calls share one clock,
 * so all of them together wait at most kLogindBudgetMs. Power actions first ask logind's Can
 * method and go ahead only on "yes". Session actions look up this process's session first.
 */
#include "systemactions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <unistd.h>

namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kManagerInterface = "org.freedesktop.login1.Manager";
const char* const kSessionInterface = "org.freedesktop.login1.Session";

// One action, its questions included, waits this long for logind at most:
// it runs on the GUI thread, and the clock must not stop.
const int kLogindBudgetMs = 1000;

// Created empty on first use; while it stays empty, performSystemAction goes to logind.
SystemActionBackend& backendSlot()
{
    static SystemActionBackend backend;
    return backend;
}

QDBusMessage managerCall(const char* method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kManagerPath),
                                          QString::fromLatin1(kManagerInterface), QString::fromLatin1(method));
}

// Calls logind on the bus with what is left of the action's budget.
QDBusMessage callWithin(const QDBusConnection& bus, const QElapsedTimer& clock, const QDBusMessage& message)
{
    // Once the budget is spent, a timeout error reply is made locally and nothing is sent. For
    // example, after 700 ms on the session lookup, Lock gets 300 ms.
    const qint64 left = kLogindBudgetMs - clock.elapsed();
    if (left <= 0)
        return message.createErrorReply(QDBusError::Timeout, QStringLiteral("no time left"));
    return bus.call(message, QDBus::Block, int(left));
}

bool permitted(const QDBusConnection& bus, const QElapsedTimer& clock, const char* canMethod)
{
    const QDBusReply<QString> reply = callWithin(bus, clock, managerCall(canMethod));
    // Only the literal answer "yes" permits; any other answer, an error or a timeout refuses.
    return reply.isValid() && reply.value() == QLatin1String("yes");
}

bool callSucceeded(const QDBusConnection& bus, const QElapsedTimer& clock, const QDBusMessage& message)
{
    return callWithin(bus, clock, message).type() == QDBusMessage::ReplyMessage;
}

// The object path of this process's session; logind's "auto" session otherwise.
QString sessionPath(const QDBusConnection& bus, const QElapsedTimer& clock)
{
    QDBusMessage call = managerCall("GetSessionByPID");
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> reply = callWithin(bus, clock, call);
    if (reply.isValid())
        return reply.value().path();
    // When the lookup fails or times out, the action is still sent, addressed to the "auto"
    // session.
    return QStringLiteral("/org/freedesktop/login1/session/auto");
}

bool logindPerform(ZeSystemAction action)
{
    return performThroughLogind(action, QDBusConnection::systemBus());
}

}

bool performThroughLogind(ZeSystemAction action, const QDBusConnection& bus)
{
    // The refusal holds only for the system bus, so tests may pass another connection and still
    // reach the calls below.
    if (qEnvironmentVariableIsSet("QUILLET_TEST") && bus.name() == QDBusConnection::systemBus().name()) {
        qWarning("performSystemAction: refused while QUILLET_TEST is set");
        return false;
    }
    if (!bus.isConnected())
        return false;
    // Started before the first call, so the permission question, the session lookup and the action
    // itself all draw on one budget.
    QElapsedTimer clock;
    clock.start();
    switch (action) {
    case ShutdownAction:
    case RestartAction: {
        const bool shutdown = action == ShutdownAction;
        if (!permitted(bus, clock, shutdown ? "CanPowerOff" : "CanReboot"))
            return false;
        QDBusMessage call = managerCall(shutdown ? "PowerOff" : "Reboot");
        call << false; // not interactive: forced, nobody is asked
        return callSucceeded(bus, clock, call);
    }
    case LogOffAction:
    case LockWorkstationAction: {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kService), sessionPath(bus, clock), QString::fromLatin1(kSessionInterface),
            action == LogOffAction ? QStringLiteral("Terminate") : QStringLiteral("Lock"));
        return callSucceeded(bus, clock, call);
    }
    }
    return false;
}

bool performSystemAction(int action)
{
    // A negative code turns into a large unsigned value, so this one comparison rejects it
    // together with codes past LockWorkstationAction. Both return true without doing anything.
    if (unsigned(action) > unsigned(LockWorkstationAction))
        return true;
    const SystemActionBackend& backend = backendSlot();
    const ZeSystemAction code = static_cast<ZeSystemAction>(action);
    // An installed backend takes every action in place of logind, even when it is set while the
    // program runs.
    return backend ? backend(code) : logindPerform(code);
}

void setSystemActionBackend(const SystemActionBackend& backend)
{
    backendSlot() = backend;
}
