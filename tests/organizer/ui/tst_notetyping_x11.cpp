// A new note typed with a real keyboard (xdotool on a private Xvfb) into the
// real program, opened from the taskbar clock's menu: a size typed into the
// editor's size box past its largest (301) keeps what it took (30), Enter
// there hands the typing back to the text and leaves the dialog open, and the
// words typed next are stored at that size. The stored note is read back
// through the note manager once the program has ended.
#include "processwait.h"
#include "testsupport.h"
#include "xdesktop.h"
#include "zcdatafolder.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using TestSupport::waitFor;

class TestNoteTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typeSizeThenText();

private:
    QString dialog() const;

    TestSupport::XDesktop m_desktop;
};

void TestNoteTypingX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

QString TestNoteTypingX11::dialog() const
{
    return m_desktop.windows({"--name", "^Add note$"}).value(0);
}

void TestNoteTypingX11::typeSizeThenText()
{
    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    // QProcess kills what is left of the program when the test ends.
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };

    // Add > Add note..., after Add timezone... and the four alarm kinds.
    const QString id = m_desktop.openFromClockMenu(5, QStringLiteral("Add note"));
    QVERIFY2(!id.isEmpty(), "no Add note dialog from the clock's menu");
    // The title; Shift+Tab from it goes round to the size box, the last stop
    // of the dialog's chain. xdotool presses Shift for the capitals.
    m_desktop.type("Shopping");
    m_desktop.xdotool({"key", "shift+Tab", "ctrl+a"});
    m_desktop.type("301");
    m_desktop.xdotool({"key", "Return"});
    // Enter ends the size and no more: the dialog stays.
    QTest::qWait(1000);
    QVERIFY2(running(), "the program ended after Enter in the size box");
    QVERIFY2(dialog() == id, "the dialog closed on Enter in the size box");
    m_desktop.type("Big Letters");
    QTest::qWait(500);
    QVERIFY2(running(), "the program ended while the text was typed");
    QVERIFY2(dialog() == id, "the dialog closed while the text was typed");

    // OK: the first of the two buttons at the bottom right corner.
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    const auto g = geometry.match(m_desktop.xdotool({"getwindowgeometry", id}));
    QVERIFY(g.hasMatch());
    const int x = g.captured(1).toInt() - 138;
    const int y = g.captured(2).toInt() - 25;
    m_desktop.xdotool({"mousemove", "--window", id, QString::number(x), QString::number(y), "click", "1"});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended on OK");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QVERIFY(TestSupport::openDatabase(ZcDataFolder::databaseFile()));
    ZcNoteManager* notes = ZcNoteManager::instance();
    QCOMPARE(notes->loadEntries(), 1);
    const ZsNoteEntry* entry = notes->entryAt(0, ZcNoteManager::NoteEntries);
    QVERIFY(entry);
    QCOMPARE(entry->title, QStringLiteral("Shopping"));
    const std::unique_ptr<ZcNote> note(notes->noteByPk(entry->pk));
    QVERIFY(note);
    QTextDocument text;
    text.setHtml(note->text());
    // Only the words: nothing of the size went into the text.
    QCOMPARE(text.toPlainText(), QStringLiteral("Big Letters"));
    for (QTextBlock::iterator it = text.begin().begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().fontPointSize(), 30.0);
}

QTEST_MAIN(TestNoteTypingX11)
#include "tst_notetyping_x11.moc"
