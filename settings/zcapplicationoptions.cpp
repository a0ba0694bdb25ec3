/*
 * Holds two application options and applies them when they change. Launch at logon writes a Run
 * registry value and an XDG autostart desktop file, or removes both. The daily check starts a
 * timer whose timeout runs one update-checker thread against the host and port read from
 * quillet.ini. Checker threads are tracked by guarded pointers so the destructor can interrupt and
 * wait for any still alive.
 */
#include "zcapplicationoptions.h"

#include "builtinnames.h"
#include "registry.h"
#include "wholefile.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zcsavemonitor.h"
#include "zcupdatechecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
const int kUpdateDelayMsecs = 60000;
const quint16 kDefaultUpdatePort = 80;
const QColor kNewsColor(102, 204, 102);

// The program as started: its first argument, made absolute.
QString programFile()
{
    const QStringList arguments = QCoreApplication::arguments();
    // Uses the first argument when there is one, so the path is the one the program was started
    // by; applicationFilePath serves when the list is empty.
    return QFileInfo(arguments.isEmpty() ? QCoreApplication::applicationFilePath() : arguments.first())
        .absoluteFilePath();
}

// One argument of an Exec line, quoted; the string level then escapes each backslash again.
QString quotedExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        // Backslash-escapes the characters special inside a quoted Exec argument; then every
        // backslash is doubled and every % doubled for the file's string level. Example: a$b
        // becomes a\$b, then "a\\$b"; 50% becomes "50%%".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}

ZcApplicationOptions::ZcApplicationOptions(QObject* parent) : QObject(parent), updateTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("applicationOptions"));
    updateTimer->setObjectName(QStringLiteral("updateTimer"));
    connect(updateTimer, &QTimer::timeout, this, &ZcApplicationOptions::onUpdateTimerTimeout);

    // The update server: "[Update] Host", "Port" and "Site" of quillet.ini.
    const QSettings ini(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillet.ini")),
                        QSettings::IniFormat);
    const QString makerHost = QUrl(BuiltinNames::helpAddress()).host();
    // When the ini has no Update/Host, the host part of the help address is used; the same default
    // serves for the site name.
    m_updateHost = ini.value(QStringLiteral("Update/Host"), makerHost).toString();
    bool ok = false;
    const uint port = ini.value(QStringLiteral("Update/Port"), kDefaultUpdatePort).toUInt(&ok);
    // A missing, non-numeric, zero or too-large port falls back to the default; for example
    // "70000" parses but is rejected.
    m_updatePort = ok && port > 0 && port <= 65535 ? quint16(port) : kDefaultUpdatePort;
    m_siteName = ini.value(QStringLiteral("Update/Site"), makerHost).toString();
}

ZcApplicationOptions::~ZcApplicationOptions()
{
    for (const QPointer<ZcUpdateChecker>& checker : qAsConst(m_checkers)) {
        if (!checker)
            continue;
        checker->requestInterruption();
        checker->wait();
        delete checker.data();
    }
}

QString ZcApplicationOptions::runKey()
{
    return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

QString ZcApplicationOptions::shortcutPath(const QString& program)
{
    QString path = QFileInfo(program).absolutePath() + QLatin1Char('/') + BuiltinNames::productName()
        + QStringLiteral(".lnk");
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString ZcApplicationOptions::autostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/quillet.desktop");
}

QString ZcApplicationOptions::autostartEntry(const QString& program)
{
    // A newline in the path would break the desktop file's line structure, so no entry is made and
    // setLaunchOnStartup skips writing the file.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return QString();
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + BuiltinNames::productName()
        + QStringLiteral("\nExec=") + quotedExecArgument(program)
        + QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
}

void ZcApplicationOptions::setLaunchOnStartup(bool on)
{
    if (on == m_launchOnStartup)
        return;
    m_launchOnStartup = on;
    // The signal goes out before the registry and the file are touched, so listeners see the new
    // state even if writing fails.
    emit launchOnStartupChanged(on);
    const QString name = BuiltinNames::productName();
    if (on) {
        Registry::setValue(Registry::CurrentUser, runKey(), name, shortcutPath(programFile()));
        const QString entry = autostartEntry(programFile());
        QDir().mkpath(QFileInfo(autostartFile()).path());
        // The desktop's own logon entry goes with the registry value.
        if (!entry.isEmpty()) {
            QString reason;
            const bool saved = WholeFile::write(autostartFile(), entry.toUtf8(), WholeFile::KeepMode, &reason);
            ZcSaveMonitor::instance()->record(ZcSaveMonitor::RegistryStore, saved, autostartFile(), reason);
        }
    } else {
        Registry::removeValue(Registry::CurrentUser, runKey(), name);
        QFile::remove(autostartFile());
    }
    emit changed();
}

void ZcApplicationOptions::setCheckUpdatesDaily(bool on)
{
    if (on == m_checkUpdates)
        return;
    m_checkUpdates = on;
    emit checkUpdatesDailyChanged(on);
    if (on)
        updateTimer->start(kUpdateDelayMsecs);
    else
        updateTimer->stop();
    emit changed();
}

void ZcApplicationOptions::onUpdateTimerTimeout()
{
    auto* checker = new ZcUpdateChecker(m_updateHost, m_updatePort);
    connect(checker, &ZcUpdateChecker::newVersion, this, &ZcApplicationOptions::onNewVersionAviable);
    connect(checker, &QThread::finished, checker, &QObject::deleteLater);
    // Drops pointers to checkers already deleted after finishing, so the list holds only threads
    // that may still run.
    m_checkers.removeAll(nullptr);
    m_checkers.append(checker);
    checker->start(QThread::InheritPriority);
    updateTimer->stop();
}

void ZcApplicationOptions::onNewVersionAviable(int newestBuild)
{
    ZcNotificationQueue::instance()->post(
        tr("New version available"),
        tr("New version (build %1) available to download from %2.").arg(newestBuild).arg(m_siteName),
        ZcLazyIconEngine::icon(QStringLiteral(":/Images/UpdateIcon_48.png")), kNewsColor, false, false);
}
