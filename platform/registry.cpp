/*
 * Keeps registry values in one line-based text file that is reread on every call and rewritten
 * whole on every change. readDocument splits the bytes into raw lines and records each section
 * header and "name=data" entry with the index of its line; lookups search those records. setValue
 * and removeValue pass a lambda to modify, which takes a lock file, rereads the file, lets the
 * lambda edit the raw lines by those indices and writes the lines back joined. Names, keys and
 * text go through encode and decode, a percent escape for bytes the line format cannot hold. Every
 * write that is attempted is reported to ZcSaveMonitor.
 */
#include "registry.h"

#include "folderchain.h"
#include "regularfile.h"
#include "wholefile.h"
#include "zcsavemonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QVector>

#include <cerrno>
#include <climits>
#include <cstring>

namespace Registry {

namespace {

// line is the entry's index in Document::lines; it is valid only until a line is inserted or
// removed before it.
struct Entry {
    QString name;
    QByteArray data; // "<type>:<data>" as stored
    int line;
};

// key is decoded from the "[...]" header, and line is the header's index.
struct Section {
    QString key; // "<hive>\<key path>"
    int line;
    QVector<Entry> entries;
};

// The file's lines as they are (a line's '\r' included), and what they hold.
// A write edits the lines of one value only and leaves every other byte.
struct Document {
    QList<QByteArray> lines;
    QVector<Section> sections;
};

// Bytes that are always escaped: text must not break a line, and names and keys must also not hold
// the '=' or brackets the parser splits on.
const char kTextSpecials[] = "%\n\r";
const char kNameSpecials[] = "%=[]\n\r";

// Each UTF-8 byte that is NUL or listed in specials becomes '%' and two uppercase hex digits; for
// example, the name "a=b" is written as "a%3Db". NUL is tested first, because strchr would
// otherwise match it against the string's terminator.
QByteArray encode(const QString& text, const char* specials)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\0' || std::strchr(specials, c)) {
            out += '%';
            out += QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reverses encode: "a%3Db" gives "a=b". A '%' that is not followed by two hex digits is kept as it
// is.
QString decode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '%' && i + 2 < text.size()) {
            const int high = hexDigit(text.at(i + 1));
            const int low = hexDigit(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return QString::fromUtf8(out);
}

const char* hiveName(ZeHive hive)
{
    return hive == LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

// Either slash separates, and empty parts are dropped; for example, CurrentUser with
// "/Software//Maker\Product" gives "HKEY_CURRENT_USER\Software\Maker\Product".
QString normalizedKey(ZeHive hive, const QString& keyPath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList parts = keyPath.split(separators, Qt::SkipEmptyParts);
    parts.prepend(QLatin1String(hiveName(hive)));
    return parts.join(QLatin1Char('\\'));
}

// The file as read: none is an empty document; one that cannot be read is
// empty too, and *error tells why.
ZeFileState readDocument(const QString& path, Document* read, int* error = nullptr)
{
    // A missing or unreadable file leaves bytes empty, so lines holds one empty line. A file
    // ending in '\n' gives a trailing empty line, so joining the lines restores its bytes.
    Document& doc = *read;
    QByteArray bytes;
    int failure = 0;
    ZeFileState state = FileRead;
    if (!RegularFile::readAll(path, kMaxFileBytes, &bytes, &failure))
        state = failure == ENOENT ? FileMissing : FileUnreadable;
    if (error)
        *error = failure;
    doc.lines = bytes.split('\n');
    Section* current = nullptr;
    for (int i = 0; i < doc.lines.size(); ++i) {
        QByteArray line = doc.lines.at(i);
        // The '\r' is removed only for parsing; the stored line keeps it.
        if (line.endsWith('\r'))
            line.chop(1);
        // Lines before the first header and lines without '=' are not parsed, but they stay in
        // lines and are written back.
        if (line.startsWith('[') && line.endsWith(']')) {
            doc.sections.append(Section{decode(line.mid(1, line.size() - 2)), i, {}});
            // The pointer is taken after the append, because an append may move the earlier
            // sections.
            current = &doc.sections.last();
            continue;
        }
        const int eq = line.indexOf('=');
        if (!current || eq < 0)
            continue;
        current->entries.append(Entry{decode(line.left(eq)), line.mid(eq + 1), i});
    }
    return state;
}

bool writeDocument(const QString& path, const Document& doc, QString* reason)
{
    // Joining reverses the split, so every line that was not edited is written back byte for byte.
    const QByteArray bytes = doc.lines.join('\n');
    // A file the reader would refuse is not written: the old one stays.
    if (bytes.size() > kMaxFileBytes) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        return false;
    }
    // A new file is the user's alone; an existing one keeps its mode.
    return WholeFile::write(path, bytes, QFile::exists(path) ? WholeFile::KeepMode : WholeFile::PrivateMode, reason);
}

// Puts a line at index at; a line put last ends with a line break too.
void insertLine(Document& doc, int at, const QByteArray& line)
{
    // A file ending in a line break has an empty last element. A line inserted after that element
    // would end the file without a break, so an empty element is added after it.
    doc.lines.insert(at, line);
    if (at == doc.lines.size() - 1)
        doc.lines.append(QByteArray());
}

// The first matching header wins, so a later duplicate key is neither read nor written.
Section* findSection(Document& doc, const QString& key)
{
    for (Section& section : doc.sections) {
        if (section.key.compare(key, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

int findEntry(const Section& section, const QString& name)
{
    for (int i = 0; i < section.entries.size(); ++i) {
        if (section.entries.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A file that cannot be read parses as empty, so the lookup then reports false.
bool lookup(ZeHive hive, const QString& keyPath, const QString& name, QByteArray* data)
{
    Document doc;
    readDocument(filePath(), &doc);
    const Section* section = findSection(doc, normalizedKey(hive, keyPath));
    if (!section)
        return false;
    const int i = findEntry(*section, name);
    if (i < 0)
        return false;
    *data = section->entries.at(i).data;
    return true;
}

// Signed integers are stored as "int:" decimal. Unsigned integers are stored that way only up to
// LLONG_MAX, so a quint64 of 2^63 falls through to text. Bytes are stored as lowercase hex. Any
// other valid value that converts to a string is stored as "sz:" text.
bool toStored(const QVariant& value, QByteArray* data)
{
    switch (int(value.type())) {
    case QVariant::Int:
    case QVariant::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::SChar:
        *data = "int:" + QByteArray::number(value.toLongLong());
        return true;
    case QVariant::UInt:
    case QVariant::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        if (value.toULongLong() <= quint64(LLONG_MAX)) {
            *data = "int:" + QByteArray::number(value.toLongLong());
            return true;
        }
        break;
    case QVariant::ByteArray:
        *data = "hex:" + value.toByteArray().toHex();
        return true;
    default:
        break;
    }
    if (!value.isValid() || !value.canConvert<QString>())
        return false;
    *data = "sz:" + encode(value.toString(), kTextSpecials);
    return true;
}

// An integer within the int range comes back as int, a larger one as qlonglong; for example,
// "int:5000000000" gives qlonglong. Hex must be whole digit pairs. An unknown prefix or bad digits
// returns false, and value then returns the default.
bool fromStored(const QByteArray& data, QVariant* value)
{
    if (data.startsWith("sz:")) {
        *value = decode(data.mid(3));
        return true;
    }
    if (data.startsWith("int:")) {
        bool ok = false;
        const qlonglong v = data.mid(4).toLongLong(&ok, 10);
        if (!ok)
            return false;
        *value = (v >= INT_MIN && v <= INT_MAX) ? QVariant(int(v)) : QVariant(v);
        return true;
    }
    if (data.startsWith("hex:")) {
        const QByteArray hex = data.mid(4);
        static const QRegularExpression hexDigits(QStringLiteral("^([0-9a-fA-F]{2})*$"));
        if (!hexDigits.match(QLatin1String(hex)).hasMatch())
            return false;
        *value = QByteArray::fromHex(hex);
        return true;
    }
    return false;
}

// Records a write of the file for the user; returns saved.
bool recorded(const QString& path, bool saved, const QString& reason)
{
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::RegistryStore, saved, path, reason);
}

// Why the file cannot be written now: what its disk says, else the error's text.
QString cannotWrite(const QString& path, int error)
{
    const QString obstacle = WholeFile::writeObstacle(path);
    return obstacle.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : obstacle;
}

// Runs a read-modify-write of the file under the writers' lock.
template <typename Change>
bool modify(Change change)
{
    // Order: refuse a foreign folder, make the folder, lock, reread, change, write. A change that
    // returns false or changes nothing writes and records nothing.
    const QString path = filePath();
    const QString folder = QFileInfo(path).absolutePath();
    // Another user's folder, or one on the way to it, is neither made nor written into.
    QByteArray culprit;
    uid_t owner = 0;
    if (foreignFolderOnTheWay(QFile::encodeName(folder), &culprit, &owner))
        return recorded(path, false, QString::fromLocal8Bit(std::strerror(EACCES)));
    if (!QDir().mkpath(folder))
        return recorded(path, false, cannotWrite(path, EACCES));
    QLockFile lock(path + QStringLiteral(".lock"));
    // A lock older than 10 s counts as stale, and the lock is waited for up to 5 s.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return recorded(path, false, cannotWrite(path, lock.error() == QLockFile::LockFailedError ? EWOULDBLOCK : EIO));
    Document doc;
    int error = 0;
    // A file that cannot be read is never written over.
    if (readDocument(path, &doc, &error) == FileUnreadable)
        return recorded(path, false, QString::fromLocal8Bit(std::strerror(error)));
    bool changed = false;
    if (!change(doc, &changed))
        return false;
    if (!changed)
        return true;
    QString reason;
    const bool saved = writeDocument(path, doc, &reason);
    return recorded(path, saved, reason);
}

} // namespace

// The override variable wins; a relative XDG_CONFIG_HOME is ignored.
QString filePath()
{
    const QString overridden = qEnvironmentVariable("QUILLET_REGISTRY_FILE");
    if (!overridden.isEmpty())
        return overridden;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Quillet/registry.ini");
}

ZeFileState fileState()
{
    Document doc;
    return readDocument(filePath(), &doc);
}

QVariant value(ZeHive hive, const QString& keyPath, const QString& name, const QVariant& defaultValue)
{
    QByteArray data;
    QVariant result;
    if (lookup(hive, keyPath, name, &data) && fromStored(data, &result))
        return result;
    return defaultValue;
}

bool setValue(ZeHive hive, const QString& keyPath, const QString& name, const QVariant& value)
{
    QByteArray data;
    if (!toStored(value, &data))
        return false;
    const QString key = normalizedKey(hive, keyPath);
    return modify([&](Document& doc, bool* changed) {
        const QByteArray entry = encode(name, kNameSpecials) + '=' + data;
        const Section* section = findSection(doc, key);
        if (!section) {
            // A new key goes last, after a blank line when the file holds anything.
            if (!doc.lines.last().isEmpty())
                doc.lines.append(QByteArray());
            if (doc.lines.size() > 1)
                doc.lines.append(QByteArray());
            doc.lines.last() = '[' + encode(key, kNameSpecials) + ']';
            insertLine(doc, doc.lines.size(), entry);
        } else if (const int i = findEntry(*section, name); i >= 0) {
            const Entry& old = section->entries.at(i);
            // Equal data means no write.
            if (old.data == data)
                return true;
            // The name and the line's end stay as they were.
            QByteArray& line = doc.lines[old.line];
            const bool carriageReturn = line.endsWith('\r');
            // The line is "<name>=<data>" with an optional '\r'; only the data is cut from the
            // end. For example, "Width=int:10\r" is cut to "Width=" and becomes "Width=int:12\r".
            line.truncate(line.size() - (carriageReturn ? 1 : 0) - old.data.size());
            line += data;
            if (carriageReturn)
                line += '\r';
        } else {
            // A new value follows the key's last value.
            insertLine(doc, (section->entries.isEmpty() ? section->line : section->entries.last().line) + 1, entry);
        }
        *changed = true;
        return true;
    });
}

bool contains(ZeHive hive, const QString& keyPath, const QString& name)
{
    QByteArray data;
    return lookup(hive, keyPath, name, &data);
}

bool removeValue(ZeHive hive, const QString& keyPath, const QString& name)
{
    // This check takes no lock; a value already absent returns true and writes nothing.
    if (!contains(hive, keyPath, name))
        return true;
    const QString key = normalizedKey(hive, keyPath);
    return modify([&](Document& doc, bool* changed) {
        const Section* section = findSection(doc, key);
        if (!section)
            return true;
        // Every entry of the name goes, the last first so that the earlier lines keep their places.
        for (int i = section->entries.size() - 1; i >= 0; --i) {
            const Entry& entry = section->entries.at(i);
            if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
                doc.lines.removeAt(entry.line);
                *changed = true;
            }
        }
        return true;
    });
}

// The root is the text before the first slash; for example, "hklm/Software/X" gives LocalMachine
// and "Software/X". With no slash, the key path is empty. hive and keyPath may each be null.
bool parseKey(const QString& fullPath, ZeHive* hive, QString* keyPath)
{
    static const QRegularExpression separator(QStringLiteral("[\\\\/]"));
    const int cut = fullPath.indexOf(separator);
    const QString root = cut < 0 ? fullPath : fullPath.left(cut);
    ZeHive found;
    if (root.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0
        || root.compare(QLatin1String("HKCU"), Qt::CaseInsensitive) == 0)
        found = CurrentUser;
    else if (root.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0
             || root.compare(QLatin1String("HKLM"), Qt::CaseInsensitive) == 0)
        found = LocalMachine;
    else
        return false;
    if (hive)
        *hive = found;
    if (keyPath)
        *keyPath = cut < 0 ? QString() : fullPath.mid(cut + 1);
    return true;
}

}
