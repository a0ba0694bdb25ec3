// Start-up time of QuilletApp: from process start until its event loop runs
// (the program leaves at once when QUILLET_QUIT_WHEN_STARTED is set), in a
// scratch HOME. Prints the median of several runs.
// Usage: bench_startup [bin folder] [runs] [window]
// With "window" the settings window is shown before the program leaves: the
// time from process start to the window shown.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString binDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
    const int runs = argc > 2 ? QString(argv[2]).toInt() : 11;

    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    const bool window = argc > 3 && QString(argv[3]) == QLatin1String("window");
    env.insert("QUILLET_QUIT_WHEN_STARTED", window ? "settings" : "1");
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");

    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(binDir);
        QElapsedTimer t;
        t.start();
        p.start(binDir + "/QuilletApp", QStringList());
        double shown = -1;
        if (window) {
            // The program announces the window's first frame on its error channel.
            p.setReadChannel(QProcess::StandardError);
            QByteArray seen;
            while (shown < 0 && p.waitForReadyRead(30000)) {
                seen += p.readAllStandardError();
                if (seen.contains("settings window shown"))
                    shown = t.nsecsElapsed() / 1e6;
            }
        }
        if (!p.waitForFinished(30000) || p.exitCode() != 0 || (window && shown < 0)) {
            QTextStream(stderr) << "QuilletApp did not start and quit cleanly (exit code " << p.exitCode() << "): "
                                << p.readAllStandardError() << "\n";
            return 1;
        }
        times << (window ? shown : t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    QTextStream(stdout) << (window ? "start-up to the settings window shown, median of " : "start-up to event loop (and exit), median of ") << runs << " runs: "
                        << QString::number(times.at(times.size() / 2), 'f', 1) << " ms (range "
                        << QString::number(times.first(), 'f', 1) << " .. " << QString::number(times.last(), 'f', 1)
                        << " ms)\n";
    return 0;
}
