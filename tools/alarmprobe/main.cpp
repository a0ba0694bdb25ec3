// alarmprobe: checks the alarm engine from outside the program.
//   alarmprobe next --kind K [--opt KEY=VALUE ...] [--snooze MINUTES] --from ISO-DATETIME
//   alarmprobe dump --db FILE
// Runs in the local time zone (TZ decides).

#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "taskbytes.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcxmlserializer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDjango.h>
#include <QDomDocument>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QtCrypto>

namespace {

// One shared stdout stream for all output, so text written by the different helpers comes out in
// call order; as a function-local static it is created on first use.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Prints the message to stderr after the tool's name and returns exit code 2, so callers can write
// `return fail(...)` directly.
int fail(const QString& message)
{
    QTextStream(stderr) << "alarmprobe: " << message << "\n";
    return 2;
}

// Prints every command form and the kind names to stderr; 2 is the exit code for every argument
// error.
int usage()
{
    QTextStream(stderr) << "usage: alarmprobe next --kind K [--opt KEY=VALUE ...] [--snooze MINUTES] --from ISO-DATETIME\n"
                           "       alarmprobe dump --db FILE\n"
                           "       alarmprobe taskbytes TYPE KEY=VALUE ...\n"
                           "K is a type id (1-10) or one of: once hourly daily weekly monthly yearly periodic event reminder birthday\n";
    return 2;
}

// Maps a kind argument to a type id. A number passes through unchecked. A name gives its list
// position plus one, ignoring case: "weekly" is index 3, so 4. Anything else gives 0.
int kindId(const QString& text)
{
    static const QStringList names = {"once", "hourly", "daily", "weekly", "monthly",
                                      "yearly", "periodic", "event", "reminder", "birthday"};
    bool numeric = false;
    const int id = text.toInt(&numeric);
    if (numeric)
        return id;
    // The spelling "annualy" is accepted as well and maps to ZaAlarm::AnnualyAlarm.
    if (text.compare(QLatin1String("annualy"), Qt::CaseInsensitive) == 0)
        return ZaAlarm::AnnualyAlarm;
    const int at = names.indexOf(text.toLower());
    return at < 0 ? 0 : at + 1;
}

// The moment with its offset, so the two passes of an autumn hour differ.
QString isoText(const QDateTime& moment)
{
    // Pinning the moment to its own offset makes the printed text carry that offset, e.g. +02:00
    // against +01:00 for the same wall time.
    const QDateTime fixed = moment.toOffsetFromUtc(moment.offsetFromUtc());
    // Milliseconds appear only when they are nonzero, so whole-second results stay short.
    return fixed.toString(moment.time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

int next(const QStringList& args)
{
    int kind = 0;
    int snooze = 0;
    QDateTime from;
    QList<QPair<QString, QString>> options;
    // Arguments are read in pairs, and each flag takes the next argument as its value, so a
    // trailing flag with no value is a usage error. A repeated --kind, --snooze or --from keeps
    // its last value, while each --opt is collected in order.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (i + 1 >= args.size())
            return usage();
        const QString value = args.at(++i);
        if (arg == QLatin1String("--kind")) {
            kind = kindId(value);
        } else if (arg == QLatin1String("--opt")) {
            // eq <= 0 rejects both a missing '=' (-1) and an empty key such as "=5"; an empty
            // value such as "KEY=" is allowed.
            const int eq = value.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return fail(QStringLiteral("--opt needs KEY=VALUE: ") + value);
            options << qMakePair(value.left(eq), value.mid(eq + 1));
        } else if (arg == QLatin1String("--snooze")) {
            bool ok = false;
            snooze = value.toInt(&ok);
            // Negative minutes are refused; zero is allowed and is the default when --snooze is
            // absent.
            if (!ok || snooze < 0)
                return fail(QStringLiteral("bad --snooze: ") + value);
        } else if (arg == QLatin1String("--from")) {
            // A text without an offset is read as local time, which the TZ environment variable
            // decides.
            from = QDateTime::fromString(value, Qt::ISODateWithMs);
            if (!from.isValid())
                return fail(QStringLiteral("bad --from: ") + value);
        } else {
            return usage();
        }
    }
    // --from is the one required flag; without --kind, kind stays 0.
    if (!from.isValid())
        return usage();

    // The manager keeps its table in a database of its own here.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // The in-memory SQLite database touches no file, and its contents vanish when the tool exits.
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    // The database is set before the manager is fetched and the kinds are registered.
    QDjango::setDatabase(db);
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    // The prototypes are looked up only after registerAlarmKinds has run; a null result means the
    // id has no registered kind.
    const ZaAlarm* prototype = manager->alarmPrototype(kind);
    if (!prototype)
        return fail(QStringLiteral("unknown kind"));

    // An alarm made long before: a wall time the clocks show twice is its
    // first pass.
    ZcAlarmInstance instance;
    // The invalid creation time stands for an alarm made long before, as the comment above
    // describes.
    instance.setD_createTime(QDateTime());
    // The instance gets a clone, so options applied below change this copy and not the registered
    // prototype.
    instance.setAlarm(prototype->clone());
    instance.setF_snoozeTime(snooze);
    QString error;
    // Options are applied in command-line order; the first one that fails ends the run with its
    // message.
    if (!applyAlarmOptions(instance.alarm(), options, &error))
        return fail(error);
    // An invalid result is printed as "invalid", and the exit code is 0 either way.
    const QDateTime result = instance.nextAlarm(from);
    out() << (result.isValid() ? isoText(result) : QStringLiteral("invalid")) << "\n";
    return 0;
}

// Renders a stored value as text. Bytes come out in hex, date-times through isoText, dates in ISO
// form and times with milliseconds. Anything else is its string with newlines escaped and its type
// name in parentheses, e.g. "3 (int)".
QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? isoText(value.toDateTime()) : QStringLiteral("(invalid)");
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    default:
        break;
    }
    // Only types outside the switch get here; a QVariant holding nothing prints as "(invalid)".
    if (!value.isValid())
        return QStringLiteral("(invalid)");
    const QString text = value.toString();
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")) + QStringLiteral(" (")
        + QString::fromLatin1(value.typeName()) + QLatin1Char(')');
}

// A stored value as text; pictures by their type only, as reading them
// needs a gui application.
QString storedText(const ZcXmlSerializer& document, const QString& key)
{
    // The stored bytes begin with a quint32 type tag, and reading only that tag decides whether
    // the value is a picture.
    QDataStream stream(document.storedBytes(key));
    quint32 type = 0;
    stream >> type;
    switch (type) {
    case ZcXmlSerializer::StoredPixmap:
    case ZcXmlSerializer::StoredIcon:
    case ZcXmlSerializer::StoredImage:
    case ZcXmlSerializer::StoredBitmap:
        // The tag is looked up as a QMetaType id, so a picture prints only as a type name such as
        // " (QPixmap)".
        return QStringLiteral(" (") + QString::fromLatin1(QMetaType::typeName(int(type))) + QLatin1Char(')');
    default:
        // Every other tag is read back through the serializer's own value().
        return valueText(document.value(key));
    }
}

// Prints a stored document: its groups, sections and values in their order.
void dumpDocument(const QString& root, const QByteArray& blob)
{
    // The heading is printed before any check, so each outcome finishes the same line.
    out() << "  " << root << ":";
    // A blob that contains a plain XML doctype is reported as unencrypted and is not parsed.
    if (blob.contains("<!DOCTYPE")) {
        out() << " NOT ENCRYPTED\n";
        return;
    }
    ZcXmlSerializer document(root);
    // decode is passed true because the input is encrypted; encode below passes false to get plain
    // XML for walking the DOM.
    if (!document.decode(blob, true)) {
        out() << " cannot be decrypted (" << blob.size() << " bytes)\n";
        return;
    }
    QByteArray plain;
    document.encode(plain, false);
    QDomDocument dom;
    // The DOM supplies only the element names and their order; the values shown come from the
    // serializer.
    dom.setContent(plain);
    out() << " encrypted, " << blob.size() << " bytes\n";
    for (QDomElement group = dom.documentElement().firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        out() << "    [" << group.tagName() << "]\n";
        document.beginGroup(group.tagName());
        for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // A leaf element with text is a value that sits directly in the group. Any other
            // element is treated as a section whose children are values, so an empty leaf prints
            // only as a section heading.
            if (e.firstChildElement().isNull() && !e.text().isEmpty()) {
                out() << "      " << e.tagName() << " = " << storedText(document, e.tagName()) << "\n";
                continue;
            }
            out() << "      [" << e.tagName() << "]\n";
            document.beginSection(e.tagName());
            for (QDomElement v = e.firstChildElement(); !v.isNull(); v = v.nextSiblingElement())
                out() << "        " << v.tagName() << " = " << storedText(document, v.tagName()) << "\n";
            // Returning to the group after each section makes the next sibling be read at group
            // level and not inside the section just printed.
            document.beginGroup(group.tagName());
        }
    }
}

int dump(const QStringList& args)
{
    // The only form accepted is exactly "--db FILE".
    if (args.size() != 2 || args.first() != QLatin1String("--db"))
        return usage();
    if (!QFileInfo(args.at(1)).isFile())
        return fail(QStringLiteral("no such file: ") + args.at(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(args.at(1));
    // The file is opened read-only, so dumping never writes to the database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return fail(QStringLiteral("cannot open ") + args.at(1));
    QSqlQuery query(db);
    // Rows come out in id order; any failure of the query is reported as a missing table.
    if (!query.exec(QStringLiteral("SELECT * FROM zcalarminstance ORDER BY id")))
        return fail(QStringLiteral("no table zcalarminstance"));
    int rows = 0;
    while (query.next()) {
        const QSqlRecord record = query.record();
        out() << "row " << ++rows << "\n";
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = record.value(i);
            out() << "  " << record.fieldName(i) << " = ";
            if (value.isNull())
                out() << "NULL\n";
            else if (record.field(i).type() == QVariant::ByteArray)
                out() << "<" << value.toByteArray().size() << " bytes>\n";
            else
                out() << value.toString() << "\n";
        }
        // The three column names are fixed; a row without one of them yields an invalid QVariant
        // and so an empty blob.
        dumpDocument(QStringLiteral("AlarmData"), record.value(QStringLiteral("c_alarmData")).toByteArray());
        dumpDocument(QStringLiteral("TasksData"), record.value(QStringLiteral("h_tasksData")).toByteArray());
        dumpDocument(QStringLiteral("RemindersData"), record.value(QStringLiteral("i_remindersData")).toByteArray());
    }
    out() << rows << " row(s)\n";
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The initializer lives for the whole of main, so the cryptography needed by the dump's
    // decryption and by the alarm code is set up for every command.
    QCA::Initializer crypto;
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    // The first argument chooses the command, and the remaining arguments are passed to it
    // unchanged.
    const QString command = args.takeFirst();
    if (command == QLatin1String("next"))
        return next(args);
    if (command == QLatin1String("dump"))
        return dump(args);
    if (command == QLatin1String("taskbytes"))
        return taskBytesCommand(args);
    return usage();
}
