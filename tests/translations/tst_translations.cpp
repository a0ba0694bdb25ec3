// Every text the program's sources mark for translation has a finished
// translation in each of the five languages.
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Each code must match the suffix of committed quillet_<code>.ts files. A language with no such
// files has an empty set, so every wanted text is reported missing for it.
const QStringList kLanguages = {"ru", "fr", "de", "it", "es"};
// The program's source folders; tests and tools are not translated.
const QStringList kSourceFolders = {"platform", "core", "net", "addons", "ui", "clock", "alarms", "organizer", "settings", "app"};

// finished stays false unless a translation element inside the message says otherwise.
struct Message
{
    QString context;
    QString source;
    bool finished = false;
};

// The messages of a .ts file: context and source, and whether a translation
// is there and finished.
QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    // A file that cannot be opened gives an empty list, which fails the test for the extracted
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            // The !inMessage guard means only a name outside a message sets the context. Each
            // message then copies that context and is appended at its end element.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                current = Message();
                current.context = context;
            } else if (name == QLatin1String("source") && inMessage) {
                current.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // IncludeChildElements keeps the text of nested elements, so a plural translation
                // held in numerusform children still counts as text.
                QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Finished means there is no type attribute (such as unfinished or vanished) and
                // the text is not blank.
                current.finished = type.isEmpty() && !text.trimmed().isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            messages.append(current);
        }
    }
    return messages;
}

QString key(const Message& m)
{
    // A control character as the separator keeps context "ab" with source "c" apart from context
    // "a" with source "bc".
    return m.context + QLatin1String("\u0001") + m.source;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextIsTranslated();
};

void TestTranslations::everyTextIsTranslated()
{
    const QString root = TestSupport::sourceDir();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString extracted = scratch.filePath("all.ts");

    // Only folders that exist are passed; lupdate scans them recursively and writes every marked
    // text into one scratch file.
    QStringList arguments{"-silent", "-recursive"};
    for (const QString& folder : kSourceFolders)
        if (QFileInfo(root + '/' + folder).isDir())
            arguments << root + '/' + folder;
    arguments << "-ts" << extracted;
    QProcess lupdate;
    lupdate.start(QStringLiteral("lupdate"), arguments);
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QCOMPARE(lupdate.exitCode(), 0);
    const QList<Message> wanted = readTs(extracted);
    QVERIFY(!wanted.isEmpty());

    // The committed sources of every library, by language.
    QHash<QString, QSet<QString>> finished;
    for (const QString& folder : kSourceFolders) {
        // Committed files may lie anywhere below each folder. All files of one language merge into
        // one set, so a text counts as done when any library's file has it finished.
        QDirIterator it(root + '/' + folder, {"quillet_*.ts"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The language is the base name after the prefix: quillet_de.ts gives de.
            const QString lang = QFileInfo(path).baseName().mid(QStringLiteral("quillet_").size());
            for (const Message& m : readTs(path))
                if (m.finished)
                    finished[lang].insert(key(m));
        }
    }

    QStringList missing;
    for (const QString& lang : kLanguages)
        for (const Message& m : wanted)
            if (!finished.value(lang).contains(key(m)))
                missing << QStringLiteral("%1: %2 \"%3\"").arg(lang, m.context, m.source);
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 texts without a finished translation:\n").arg(missing.size())
                         + missing.mid(0, 60).join('\n')));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
