#include "systemactions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <unistd.h>

namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kManagerInterface = "org.freedesktop.login1.Manager";
const char* const kSessionInterface = "org.freedesktop.login1.Session";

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

bool permitted(const char* canMethod)
{
    const QDBusReply<QString> reply = QDBusConnection::systemBus().call(managerCall(canMethod));
    return reply.isValid() && reply.value() == QLatin1String("yes");
}

bool callSucceeded(const QDBusMessage& message)
{
    const QDBusMessage reply = QDBusConnection::systemBus().call(message);
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The object path of this process's session; logind's "auto" session otherwise.
QString sessionPath()
{
    QDBusMessage call = managerCall("GetSessionByPID");
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> reply = QDBusConnection::systemBus().call(call);
    if (reply.isValid())
        return reply.value().path();
    return QStringLiteral("/org/freedesktop/login1/session/auto");
}

bool logindPerform(ZeSystemAction action)
{
    if (qEnvironmentVariableIsSet("QUILLET_TEST")) {
        qWarning("performSystemAction: refused while QUILLET_TEST is set");
        return false;
    }
    if (!QDBusConnection::systemBus().isConnected())
        return false;
    switch (action) {
    case ShutdownAction:
    case RestartAction: {
        const bool shutdown = action == ShutdownAction;
        if (!permitted(shutdown ? "CanPowerOff" : "CanReboot"))
            return false;
        QDBusMessage call = managerCall(shutdown ? "PowerOff" : "Reboot");
        call << false; // not interactive: forced, nobody is asked
        return callSucceeded(call);
    }
    case LogOffAction:
    case LockWorkstationAction: {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kService), sessionPath(), QString::fromLatin1(kSessionInterface),
            action == LogOffAction ? QStringLiteral("Terminate") : QStringLiteral("Lock"));
        return callSucceeded(call);
    }
    }
    return false;
}

}

bool performSystemAction(int action)
{
    if (unsigned(action) > unsigned(LockWorkstationAction))
        return true;
    const SystemActionBackend& backend = backendSlot();
    const ZeSystemAction code = static_cast<ZeSystemAction>(action);
    return backend ? backend(code) : logindPerform(code);
}

void setSystemActionBackend(const SystemActionBackend& backend)
{
    backendSlot() = backend;
}
