// The registry file: the values the program reads, then a value written into
// the file and removed again, the write changing that value's line alone and
// the removal taking away every line of its name in its key and no other.
#include "fuzzsupport.h"
#include "registry.h"
#include "screensaverregistration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
const char kProgramKey[] = "Software\\Quillet";
const char kProgramGroup[] = "[HKEY_CURRENT_USER\\Software\\Quillet]";
// The value written, and its entry as the file stores it.
const char kWrittenText[] = "a%b\nc";
const char kWrittenEntry[] = "=sz:a%25b%0Ac";

// The file's folder: in memory where there is such a file system, since each
// write of the file waits for its disk.
QString folder()
{
    static QTemporaryDir memory(QStringLiteral("/dev/shm/quillet-fuzz-XXXXXX"));
    return memory.isValid() ? memory.path() : QDir::homePath();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines a change took away and put in: what lies between the lines both
// files share at their start and at their end.
void changedLines(const QByteArray& before, const QByteArray& after, QList<QByteArray>* removed,
                  QList<QByteArray>* added)
{
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    *removed = a.mid(head, a.size() - head - tail);
    *added = b.mid(head, b.size() - head - tail);
}

// An entry of the written value under any name (a line's '\r' kept or not).
bool holdsWritten(const QByteArray& line)
{
    return line.endsWith(kWrittenEntry) || line.endsWith(QByteArray(kWrittenEntry) + '\r');
}

QByteArray nameOf(const QByteArray& line)
{
    return line.left(line.indexOf('=') + 1);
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

// A name or key as the file stores it, percent escapes read.
QString decoded(const QByteArray& text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '%' && i + 2 < text.size() && hexDigit(text.at(i + 1)) >= 0
            && hexDigit(text.at(i + 2)) >= 0) {
            out += char(hexDigit(text.at(i + 1)) * 16 + hexDigit(text.at(i + 2)));
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return QString::fromUtf8(out);
}

// The indexes of the lines that hold a value named "Fuzz" (in any case) in
// the program's key, that is in the first group of its name.
QList<int> fuzzLines(const QList<QByteArray>& lines)
{
    const QByteArray group(kProgramGroup);
    const QString programKey = QString::fromLatin1(group.mid(1, group.size() - 2));
    QList<int> found;
    bool seen = false;
    bool inProgramKey = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('[') && line.endsWith(']')) {
            inProgramKey = !seen && decoded(line.mid(1, line.size() - 2)).compare(programKey, Qt::CaseInsensitive) == 0;
            seen = seen || inProgramKey;
            continue;
        }
        const int eq = line.indexOf('=');
        if (inProgramKey && eq >= 0 && decoded(line.left(eq)).compare(QLatin1String("Fuzz"), Qt::CaseInsensitive) == 0)
            found.append(i);
    }
    return found;
}

// A new value: its entry, perhaps its key's group before it, blank lines.
bool onlyAdded(const QList<QByteArray>& added)
{
    int entries = 0;
    for (const QByteArray& line : added) {
        if (line == QByteArray("Fuzz") + kWrittenEntry)
            ++entries;
        else if (!line.isEmpty() && line != kProgramGroup)
            return false;
    }
    return entries == 1;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    const QString path = folder() + QStringLiteral("/registry.ini");
    const QByteArray before(reinterpret_cast<const char*>(data), int(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(before);
    file.close();
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(path));
    const QString programKey = QLatin1String(kProgramKey);
    Registry::value(Registry::CurrentUser, programKey, QStringLiteral("language"), 1033);
    ScreensaverRegistration::currentValue();
    Registry::value(Registry::LocalMachine, programKey, QStringLiteral("bytes"));

    // The value reads back as written; the write replaced the line of the
    // value read before (keeping its name) or added one, and changed nothing else.
    const QVariant written(QString::fromLatin1(kWrittenText));
    if (!Registry::setValue(Registry::CurrentUser, programKey, QStringLiteral("Fuzz"), written))
        return 0;
    if (Registry::value(Registry::CurrentUser, programKey, QStringLiteral("fuzz")) != written)
        std::abort(); // the program's own value was lost in the file
    const QByteArray after = contents(path);
    QList<QByteArray> removed;
    QList<QByteArray> added;
    changedLines(before, after, &removed, &added);
    const bool replaced = removed.size() == 1 && added.size() == 1 && holdsWritten(added.first())
                          && removed.first().contains('=') && nameOf(removed.first()) == nameOf(added.first());
    if (!replaced && !(removed.isEmpty() && (added.isEmpty() || onlyAdded(added))))
        std::abort(); // the write changed more of the file than its value

    // Removing it takes away the written line and every other line of its
    // name in its key, and nothing else.
    if (!Registry::removeValue(Registry::CurrentUser, programKey, QStringLiteral("Fuzz")))
        return 0;
    if (Registry::contains(Registry::CurrentUser, programKey, QStringLiteral("fuzz")))
        std::abort(); // the removal left a value of the name
    QList<QByteArray> kept = after.split('\n');
    const QList<int> gone = fuzzLines(kept);
    bool writtenGone = false;
    for (int i = gone.size() - 1; i >= 0; --i) {
        writtenGone = writtenGone || holdsWritten(kept.at(gone.at(i)));
        kept.removeAt(gone.at(i));
    }
    if (!writtenGone || contents(path) != kept.join('\n'))
        std::abort(); // the removal changed another part of the file than the lines of its value
    QFile::remove(path);
    return 0;
}
