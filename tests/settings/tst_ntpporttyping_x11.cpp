// A new NTP server typed with a real keyboard (xdotool on a private Xvfb) into
// the real program's settings window, Sync page, Add: a port outside 1 to
// 65535 typed over the one shown is refused at Enter, with a notice, and the
// dialog stays; the port typed next is the one stored, and the standard port
// is not stored for that server. The stored settings are read back once the
// program has ended.
#include "processwait.h"
#include "testsupport.h"
#include "xdesktop.h"
#include "zcdatafolder.h"
#include "zcxmlserializer.h"

#include <QProcess>
#include <QUdpSocket>
#include <QtCrypto>
#include <QtTest>

using TestSupport::waitFor;

class TestNtpPortTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typeOutOfRangePortThenValid();

private:
    QString dialog() const;
    // The program's windows shown that are not in `before`.
    QStringList shownSince(const QStringList& before) const;
    // xdotool steps: {"type", text} or {"key", key...}.
    void play(const QList<QStringList>& steps) const;

    TestSupport::XDesktop m_desktop;
    QCA::Initializer m_crypto;
};

void TestNtpPortTypingX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY(ZcXmlSerializer::setUpCipher());
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

QString TestNtpPortTypingX11::dialog() const
{
    return m_desktop.windows({"--name", "^Add NTP server$"}).value(0);
}

QStringList TestNtpPortTypingX11::shownSince(const QStringList& before) const
{
    QStringList shown = m_desktop.windows({"--class", "QuilletApp"});
    for (const QString& id : before)
        shown.removeAll(id);
    return shown;
}

void TestNtpPortTypingX11::play(const QList<QStringList>& steps) const
{
    for (const QStringList& step : steps) {
        if (step.first() == QLatin1String("type"))
            m_desktop.type(step.at(1));
        else
            m_desktop.xdotool(step);
    }
}

void TestNtpPortTypingX11::typeOutOfRangePortThenValid()
{
    // The Sync page asks its server for the time as it shows: a closed port
    // on loopback.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 closedPort = probe.localPort();
    probe.close();
    QVERIFY(ZcDataFolder::create());
    {
        ZcXmlSerializer stored(QStringLiteral("QuilletSettings"));
        stored.beginGroup(QStringLiteral("Sync"));
        stored.setValue(QStringLiteral("NtpServers"), QStringList{"127.0.0.1", QString::number(closedPort)});
        stored.setValue(QStringLiteral("CurrentNtpServer"), 0);
        QVERIFY(stored.save(ZcDataFolder::settingsFile(), true));
    }

    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    // QProcess kills what is left of the program when the test ends.
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };

    // The clock's menu from the top: Clock..., Application..., More settings,
    // whose first entry, Add-ons..., is chosen as it opens; Synchronization...
    const QString settings = m_desktop.openFromClockMenu(
        {{"key", "Down", "Down", "Down", "Right"}, {"key", "Down", "Return"}}, QStringLiteral("Quillet 2010.1"));
    QVERIFY2(!settings.isEmpty(), "no settings window from the clock's menu");
    // The page's first stop is the server list; Add is next.
    play({{"key", "Tab", "space"}});
    QString id;
    QVERIFY2(waitFor([&] { return !(id = dialog()).isEmpty(); }, 30000), "no Add NTP server dialog");
    // Keys pressed before the dialog has the keyboard go elsewhere.
    QString seen;
    QVERIFY2(m_desktop.waitForFocus(id, &seen), qPrintable("no keyboard for the Add NTP server dialog: " + seen));

    // The server, then the port typed over: 0 is refused at Enter, told in a
    // notice, a window of its own.
    const QStringList before = m_desktop.windows({"--class", "QuilletApp"});
    play({{"type", "x.example"}, {"key", "Tab", "ctrl+a"}, {"type", "0"}, {"key", "Return"}});
    QStringList notices;
    const bool told = waitFor([&] { return !(notices = shownSince(before)).isEmpty(); }, 30000);
    QVERIFY2(running(), "the program ended on Enter with port 0");
    QStringList names;
    for (const QString& shown : qAsConst(notices))
        names << '"' + m_desktop.xdotool({"getwindowname", shown}).trimmed() + '"';
    QVERIFY2(dialog() == id, qPrintable("the dialog closed on Enter with port 0; shown since: "
                                        + (names.isEmpty() ? QStringLiteral("nothing") : names.join(", "))));
    QVERIFY2(told, "no notice for port 0");
    // The refusal leaves the port field selected; the notice must not have
    // taken the keyboard from the dialog.
    QVERIFY2(m_desktop.waitForFocus(id, &seen),
             qPrintable("no keyboard for the dialog after the notice for port 0: " + seen));

    // Typed over again, 53 is taken.
    play({{"key", "ctrl+a"}, {"type", "53"}, {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 30000);
    QVERIFY2(running(), "the program ended on Enter with port 53");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after Enter with port 53");

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Sync"));
    const QStringList servers = document.value(QStringLiteral("NtpServers")).toStringList();
    QStringList ports;
    for (int i = 0; i + 1 < servers.size(); i += 2) {
        if (servers.at(i) == QLatin1String("x.example"))
            ports << servers.at(i + 1);
    }
    QCOMPARE(ports, QStringList{"53"});
}

QTEST_MAIN(TestNtpPortTypingX11)
#include "tst_ntpporttyping_x11.moc"
