// Start-up time of QuilletApp in a scratch HOME, twice: with an empty
// database and with one holding 1,000 alarms of mixed kinds, 10,000 notes and
// diary entries (some with pictures) and 1,000 to-dos of today. Prints the
// median of several runs of each and their ratio (aim: under 1.5).
// Usage: bench_startup [bin folder] [runs] [loop|window|frame]
//   loop   (default) from process start until its event loop runs; the
//          program leaves at once (QUILLET_QUIT_WHEN_STARTED)
//   window the settings window is shown before the program leaves: the time
//          from process start to the window shown
//   frame  from process start to the clock's first published rectangle in the
//          shared clock block (with its companion, on a private Xvfb when no
//          DISPLAY is set)
#include "alarmoptions.h"
#include "benchalarms.h"
#include "benchclockblock.h"
#include "database.h"
#include "registeralarmkinds.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zcnote.h"
#include "zctimesource.h"
#include "zctodo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDjango.h>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtCrypto>

#include <algorithm>

namespace {

enum class ZeMode { Loop, Window, Frame };

const int kAlarms = 1000;
const int kNotes = 10000;
const int kTodos = 1000;

// A PNG of noise, so its bytes do not shrink to nothing.
QByteArray notePicture(int seed)
{
    QImage image(96, 64, QImage::Format_RGB32);
    quint32 value = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            value = value * 1103515245u + 12345u;
            image.setPixel(x, y, value >> 8);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Fills the program's database in `home` as the program itself would have.
bool fillDatabase(const QString& home)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    ZcDataFolder::create();
    const bool opened = openDefaultDatabase(ZcDataFolder::databaseFile()) == ZeDatabaseStatus::Opened;
    qputenv("HOME", savedHome);
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!opened)
        return false;
    QDjango::setDatabase(db);

    db.transaction();
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    registerAlarmKinds(alarms);
    const QDateTime now = ZcTimeSource::now();
    for (int i = 0; i < kAlarms; ++i) {
        const int type = i % 9 + 1;
        ZcAlarmInstance* instance = alarms->createAlarm(QStringLiteral("alarm %1").arg(i, 4, 10, QLatin1Char('0')), type);
        applyAlarmOptions(instance->alarm(), BenchAlarms::optionsFor(type, i));
        // Nothing missed before the start.
        instance->setE_lastActive(now);
        instance->save();
    }

    QDjango::registerModel<ZcNote>().createTable();
    const QStringList words = {"garden", "meeting", "recipe", "travel", "invoice", "birthday", "project", "book"};
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral("Some formatted text of the note, word %1 of a longer paragraph. ").arg(i);
    for (int i = 0; i < kNotes; ++i) {
        ZcNote note;
        note.setTitle(QStringLiteral("Note %1 about %2").arg(i).arg(words.at(i % words.size())));
        note.setDateTime(now.addSecs(-60 * i));
        note.setText(QStringLiteral("<html><body><p>%1</p><p>%2</p></body></html>").arg(i).arg(body));
        note.setExcerpt(ZcNote::excerptOf(body));
        note.setTags(QStringLiteral("%1 tag%2").arg(words.at((i * 7) % words.size())).arg(i % 50));
        note.setIsDiaryEntry(i % 3 == 0);
        if (i % 20 == 0)
            note.setImages({{ZcNote::imageKey(notePicture(i)), notePicture(i)}});
        note.save();
    }

    QDjango::registerModel<ZcTodo>().createTable();
    const QDate today = ZcTimeSource::today();
    for (int i = 0; i < kTodos; ++i) {
        ZcTodo todo(today, QStringLiteral("To-do %1: %2").arg(i).arg(words.at(i % words.size())));
        todo.setPriority(i % 3 + 1);
        todo.save();
    }
    const bool committed = db.commit();
    db.close();
    return committed;
}

// A private Xvfb; its display name, empty when none started.
QString startDisplay(QProcess* server)
{
    server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && server->waitForReadyRead(10000))
        number += server->readAllStandardOutput();
    return number.trimmed().isEmpty() ? QString() : QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

// One start of the program; milliseconds to the measured point, -1 when it failed.
// The runtime folder is this process's own, shared with the program to read its clock block.
double startOnce(const QString& binDir, QProcessEnvironment env, ZeMode mode, QString* problem)
{
    ZcSharedMemory block(ClockHook::kBlockName);
    // No block of an earlier run is taken for this one's.
    block.remove();
    if (mode != ZeMode::Frame)
        env.insert("QUILLET_QUIT_WHEN_STARTED", mode == ZeMode::Window ? "settings" : "1");

    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(binDir);
    QElapsedTimer t;
    t.start();
    p.start(binDir + "/QuilletApp", QStringList());
    double measured = -1;
    if (mode == ZeMode::Window) {
        // The program announces the window's first frame on its error channel.
        p.setReadChannel(QProcess::StandardError);
        QByteArray seen;
        while (measured < 0 && p.waitForReadyRead(30000)) {
            seen += p.readAllStandardError();
            if (seen.contains("settings window shown"))
                measured = t.nsecsElapsed() / 1e6;
        }
    } else if (mode == ZeMode::Frame) {
        while (t.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
            if (BenchClockBlock::clockPublished(&block)) {
                measured = t.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(500);
        }
        block.detach();
        // The program stops its companion as it leaves.
        p.terminate();
    } else {
        measured = 0;
    }
    if (!p.waitForFinished(30000) || p.exitCode() != 0 || measured < 0) {
        *problem = QStringLiteral("QuilletApp did not start and quit cleanly (exit code %1): %2")
                       .arg(p.exitCode())
                       .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return -1;
    }
    return mode == ZeMode::Loop ? t.nsecsElapsed() / 1e6 : measured;
}

struct ZsRuns
{
    double median = 0;
    double low = 0;
    double high = 0;
};

}

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    const QString binDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
    const int runs = argc > 2 ? qMax(1, QString(argv[2]).toInt()) : 11;
    const QString modeName = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("loop");
    const ZeMode mode = modeName == QLatin1String("window") ? ZeMode::Window
        : modeName == QLatin1String("frame")                 ? ZeMode::Frame
                                                             : ZeMode::Loop;
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The documents of the filled database use the program's own key.
    if (!qEnvironmentVariableIsSet("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(binDir + "/quillet.ini", QSettings::IniFormat);
        qputenv("QUILLET_SETTINGS_KEY", ini.value(QStringLiteral("Crypto/SettingsKey")).toString().toLatin1());
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess server;
    if (mode == ZeMode::Frame && !env.contains("DISPLAY")) {
        const QString display = startDisplay(&server);
        if (display.isEmpty()) {
            err << "bench_startup: no Xvfb for the frame mode\n";
            return 1;
        }
        env.insert("DISPLAY", display);
    }
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir emptyHome;
    QTemporaryDir fullHome;
    QElapsedTimer filling;
    filling.start();
    if (!fillDatabase(fullHome.path())) {
        err << "bench_startup: cannot fill the database\n";
        return 1;
    }
    out << "filled a database with " << kAlarms << " alarms, " << kNotes << " notes and " << kTodos
        << " to-dos of today in " << filling.elapsed() << " ms\n";

    const QString what = mode == ZeMode::Window ? QStringLiteral("start-up to the settings window shown")
        : mode == ZeMode::Frame                 ? QStringLiteral("start-up to the first clock frame")
                                                : QStringLiteral("start-up to event loop (and exit)");
    QList<ZsRuns> results;
    for (const QTemporaryDir* home : {&emptyHome, &fullHome}) {
        QProcessEnvironment homeEnv = env;
        homeEnv.insert("HOME", home->path());
        homeEnv.insert("XDG_CONFIG_HOME", home->path() + "/.config");
        QList<double> times;
        for (int i = 0; i < runs; ++i) {
            QString problem;
            const double ms = startOnce(binDir, homeEnv, mode, &problem);
            if (ms < 0) {
                err << problem << "\n";
                return 1;
            }
            times << ms;
        }
        std::sort(times.begin(), times.end());
        results << ZsRuns{times.at(times.size() / 2), times.first(), times.last()};
        out << what << (home == &emptyHome ? ", empty database" : ", filled database") << ", median of " << runs
            << " runs: " << QString::number(results.last().median, 'f', 1) << " ms (range "
            << QString::number(results.last().low, 'f', 1) << " .. " << QString::number(results.last().high, 'f', 1)
            << " ms)\n";
    }
    out << "filled / empty: " << QString::number(results.at(1).median / results.at(0).median, 'f', 2)
        << " (aim under 1.5)\n";
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
    return 0;
}
