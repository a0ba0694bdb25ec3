// A new note typed with a real keyboard (xdotool on a private Xvfb) into the
// real program, opened from the taskbar clock's menu: a size typed into the
// editor's size box past its largest (301) keeps what it took (30), a family
// typed into its font box is taken; Enter in either box hands the typing back
// to the text and leaves the dialog open, and the words typed next are stored
// in that size or family. The stored notes are read back through the note
// manager once the program has ended.
#include "processwait.h"
#include "testsupport.h"
#include "xdesktop.h"
#include "zcdatafolder.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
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
    void typeIntoFontBoxThenText_data();
    void typeIntoFontBoxThenText();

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

void TestNoteTypingX11::typeIntoFontBoxThenText_data()
{
    QTest::addColumn<QString>("title");
    // Shift+Tab from the title goes round to the size box, the last stop of
    // the dialog's chain, and on to the font box before it.
    QTest::addColumn<int>("backTabs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qreal>("size");
    // The family of the words; empty: not looked at.
    QTest::addColumn<QString>("family");

    QTest::newRow("size box") << "Shopping" << 1 << "301" << qreal(30) << "";
    QTest::newRow("font box") << "Letters" << 2 << "DejaVu Serif" << qreal(12) << "DejaVu Serif";
}

void TestNoteTypingX11::typeIntoFontBoxThenText()
{
    QFETCH(QString, title);
    QFETCH(int, backTabs);
    QFETCH(QString, typed);
    QFETCH(qreal, size);
    QFETCH(QString, family);

    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    // QProcess kills what is left of the program when the test ends.
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };

    // Add > Add note..., after Add timezone... and the four alarm kinds.
    const QString id = m_desktop.openFromClockMenu(5, QStringLiteral("Add note"));
    QVERIFY2(!id.isEmpty(), "no Add note dialog from the clock's menu");
    // xdotool presses Shift for the capitals.
    m_desktop.type(title);
    QStringList keys = {"key"};
    for (int i = 0; i < backTabs; ++i)
        keys << "shift+Tab";
    m_desktop.xdotool(keys << "ctrl+a");
    m_desktop.type(typed);
    m_desktop.xdotool({"key", "Return"});
    // Enter ends the size or family and no more: the dialog stays.
    QTest::qWait(1000);
    QVERIFY2(running(), "the program ended after Enter in the box");
    QVERIFY2(dialog() == id, "the dialog closed on Enter in the box");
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
    // Closed for the next row's program.
    const auto closing = qScopeGuard([] { QSqlDatabase::database().close(); });
    ZcNoteManager* notes = ZcNoteManager::instance();
    const int count = notes->loadEntries();
    const ZsNoteEntry* entry = nullptr;
    for (int i = 0; i < count && !entry; ++i) {
        const ZsNoteEntry* candidate = notes->entryAt(i, ZcNoteManager::NoteEntries);
        if (candidate && candidate->title == title)
            entry = candidate;
    }
    QVERIFY(entry);
    const std::unique_ptr<ZcNote> note(notes->noteByPk(entry->pk));
    QVERIFY(note);
    QTextDocument text;
    text.setHtml(note->text());
    // Only the words: nothing of the box went into the text.
    QCOMPARE(text.toPlainText(), QStringLiteral("Big Letters"));
    for (QTextBlock::iterator it = text.begin().begin(); !it.atEnd(); ++it) {
        QCOMPARE(it.fragment().charFormat().fontPointSize(), size);
        if (!family.isEmpty())
            QCOMPARE(it.fragment().charFormat().fontFamily(), family);
    }
}

QTEST_MAIN(TestNoteTypingX11)
#include "tst_notetyping_x11.moc"
