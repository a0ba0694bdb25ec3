#ifndef STUCKMOUNT_H
#define STUCKMOUNT_H

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <signal.h>

namespace TestSupport {

// ~/source holding a small picture `name` (40x30), for a mount to serve;
// the folder, or empty when it could not be written.
inline QString pictureSource(const QString& name = QStringLiteral("far.png"))
{
    const QString source = QDir::home().filePath(QStringLiteral("source"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return QDir().mkpath(source) && picture.save(source + QLatin1Char('/') + name) ? source : QString();
}

// A mount inside the private HOME that does not answer: the helper stuckfs
// (libfuse3) serves the regular files of `source`, and every look-up of a
// name or open waits `seconds` first; `settings` are more of its variables
// ("STUCKFS_READ_RATE=2000000"). Whatever a test does, the mount is taken
// away when this goes (lazily: a thread still waiting in it is let go with
// an error), and so is the helper.
class StuckMount
{
public:
    StuckMount(const QString& helper, const QString& source, const QString& folder, int seconds,
               const QStringList& settings = QStringList())
        : m_folder(QDir::cleanPath(folder))
    {
        if (helper.isEmpty() || !QFile::exists(helper)) {
            m_unavailable = QStringLiteral("the helper stuckfs was not built (no libfuse3)");
            return;
        }
        if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
            m_unavailable = QStringLiteral("no /dev/fuse here");
            return;
        }
        QDir().mkpath(m_folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("STUCKFS_SECONDS"), QString::number(seconds));
        for (const QString& setting : settings)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        m_helper.setProcessEnvironment(env);
        m_helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_helper.start(helper, {source, m_folder, QStringLiteral("-o"), QStringLiteral("auto_unmount")});
        // Mounted once the kernel lists it; nothing here looks into it.
        for (int i = 0; i < 200 && !isMounted(); ++i) {
            if (m_helper.waitForFinished(25)) {
                m_unavailable = QStringLiteral("stuckfs could not mount (exit %1)").arg(m_helper.exitCode());
                return;
            }
        }
        if (!isMounted())
            m_unavailable = QStringLiteral("stuckfs did not mount within 5 s");
    }

    ~StuckMount() { takeAway(); }

    // Empty when the mount is there, else why not (for QSKIP).
    QString unavailable() const { return m_unavailable; }
    QString filePath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // The helper unmounts as it ends; a mount it left is taken away lazily.
    void takeAway()
    {
        if (m_helper.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_helper.processId()), SIGTERM);
            if (!m_helper.waitForFinished(5000)) {
                m_helper.kill();
                m_helper.waitForFinished(5000);
            }
        }
        if (isMounted())
            QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), m_folder});
    }

    bool isMounted() const
    {
        QFile mounts(QStringLiteral("/proc/self/mounts"));
        if (!mounts.open(QIODevice::ReadOnly))
            return false;
        const QByteArray needle = ' ' + QFile::encodeName(m_folder) + ' ';
        return mounts.readAll().contains(needle);
    }

private:
    QString m_folder;
    QString m_unavailable;
    QProcess m_helper;
};

}

#endif
