#include "registry.h"
#include "smalldisk.h"
#include "testsupport.h"
#include "toldsaves.h"
#include "watchedfifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

using namespace Registry;

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaultFile();
    void roundTrip_data();
    void roundTrip();
    void storedForm();
    void keysAndNames();
    void missingAndRemoved();
    void writeKeepsTheRest_data();
    void writeKeepsTheRest();
    void parseKeyPaths_data();
    void parseKeyPaths();
    void fullDiskKeepsTheFile();
    void writeBeyondTheReadBound_data();
    void writeBeyondTheReadBound();
    void unreadableFileIsLeftAlone_data();
    void unreadableFileIsLeftAlone();
    void othersFolderIsNeitherMadeNorWritten_data();
    void othersFolderIsNeitherMadeNorWritten();
};

void TestRegistry::cleanup()
{
    QFile::remove(filePath());
    qunsetenv("QUILLET_REGISTRY_FILE");
}

void TestRegistry::defaultFile()
{
    QCOMPARE(filePath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Quillet/registry.ini");
    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "hookpath", "C:\\x"));
    QVERIFY(QFile::exists(filePath()));
    QCOMPARE(QFileInfo(filePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFile::Permissions());

    const QString other = QDir::homePath() + "/other.ini";
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(other));
    QCOMPARE(filePath(), other);
    QVERIFY(!contains(CurrentUser, "Software\\Maker\\Product", "hookpath"));
}

void TestRegistry::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("path with backslashes") << QVariant("C:\\Program Files\\Quillet\\x64")
                                           << QVariant("C:\\Program Files\\Quillet\\x64");
    QTest::newRow("awkward text") << QVariant(" 100% =[a]\nb\r\n\\%41 ") << QVariant(" 100% =[a]\nb\r\n\\%41 ");
    QTest::newRow("unicode") << QVariant(QString::fromUtf8("Zeit \xc3\xa4\xe2\x82\xac")) << QVariant(QString::fromUtf8("Zeit \xc3\xa4\xe2\x82\xac"));
    QTest::newRow("empty text") << QVariant(QString("")) << QVariant(QString(""));
    QTest::newRow("int") << QVariant(-7) << QVariant(-7);
    QTest::newRow("uint") << QVariant(4000000000u) << QVariant(qlonglong(4000000000LL));
    QTest::newRow("64-bit") << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40);
    QTest::newRow("bytes") << QVariant(QByteArray("\0\x01\xff", 3)) << QVariant(QByteArray("\0\x01\xff", 3));
    QTest::newRow("bool as text") << QVariant(true) << QVariant("true");
}

void TestRegistry::roundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "value", value));
    const QVariant read = Registry::value(CurrentUser, "Software\\Maker\\Product", "value");
    QCOMPARE(read.type(), expected.type());
    QCOMPARE(read, expected);
}

void TestRegistry::storedForm()
{
    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "hookpath", "C:\\Quillet\\x64"));
    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "language", 3));
    QVERIFY(setValue(CurrentUser, "Control Panel\\Desktop", "SCRNSAVE.EXE", ""));

    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[HKEY_CURRENT_USER\\Software\\Maker\\Product]\n"
                                        "hookpath=sz:C:\\Quillet\\x64\n"
                                        "language=int:3\n"
                                        "\n"
                                        "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"
                                        "SCRNSAVE.EXE=sz:\n"));
}

void TestRegistry::keysAndNames()
{
    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "HookPath", "a"));
    // Letter case, '/' separators and stray backslashes address the same value.
    QCOMPARE(value(CurrentUser, "software/maker\\PRODUCT\\", "hookpath").toString(), QString("a"));
    QVERIFY(setValue(CurrentUser, "\\SOFTWARE\\maker\\product", "HOOKPATH", "b"));
    QCOMPARE(value(CurrentUser, "Software\\Maker\\Product", "HookPath").toString(), QString("b"));

    // Hives are apart; names with separators stay names.
    QVERIFY(!contains(LocalMachine, "Software\\Maker\\Product", "hookpath"));
    QVERIFY(setValue(CurrentUser, "Software\\Maker", "Product\\hookpath", 1));
    QCOMPARE(value(CurrentUser, "Software\\Maker\\Product", "HookPath").toString(), QString("b"));
    QCOMPARE(value(CurrentUser, "Software\\Maker", "Product\\hookpath").toInt(), 1);
    QVERIFY(setValue(CurrentUser, "Software\\Maker", "", "default"));
    QCOMPARE(value(CurrentUser, "Software\\Maker", "").toString(), QString("default"));
}

void TestRegistry::missingAndRemoved()
{
    QCOMPARE(value(CurrentUser, "Software\\None", "x", 5).toInt(), 5);
    QVERIFY(!value(CurrentUser, "Software\\None", "x").isValid());
    QVERIFY(removeValue(CurrentUser, "Software\\None", "x"));

    QVERIFY(setValue(CurrentUser, "Software\\Maker", "a", 1));
    QVERIFY(setValue(CurrentUser, "Software\\Maker", "b", 2));
    QVERIFY(removeValue(CurrentUser, "Software\\Maker", "A"));
    QVERIFY(!contains(CurrentUser, "Software\\Maker", "a"));
    QCOMPARE(value(CurrentUser, "Software\\Maker", "b").toInt(), 2);
    QVERIFY(!setValue(CurrentUser, "Software\\Maker", "c", QVariant()));

    // A damaged entry reads as missing and does not spoil its neighbours.
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::Append));
    file.write("broken=int:12x\nnoequals\nodd=%zz\n");
    file.close();
    QVERIFY(!contains(CurrentUser, "Software\\Maker", "zz"));
    QCOMPARE(value(CurrentUser, "Software\\Maker", "broken", -1).toInt(), -1);
    QCOMPARE(value(CurrentUser, "Software\\Maker", "odd", -1).toInt(), -1);
    QCOMPARE(value(CurrentUser, "Software\\Maker", "b").toInt(), 2);
}

// A write changes the lines of its own value and leaves every other byte of
// the file as it was; an invalid value stands for a removal.
void TestRegistry::writeKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray key = "[HKEY_CURRENT_USER\\Software\\Maker]";
    QTest::newRow("lines before the first key")
        << QByteArray("; written by hand\n\nstray=sz:x\n" + key + "\na=sz:1\n") << "a" << QVariant("2")
        << QByteArray("; written by hand\n\nstray=sz:x\n" + key + "\na=sz:2\n");
    QTest::newRow("key with no values")
        << QByteArray("[HKEY_CURRENT_USER\\Empty]\n\n" + key + "\na=sz:1\n") << "b" << QVariant(5)
        << QByteArray("[HKEY_CURRENT_USER\\Empty]\n\n" + key + "\na=sz:1\nb=int:5\n");
    QTest::newRow("carriage returns, new key")
        << QByteArray("[K]\nx=sz:a\r\r\n") << "v" << QVariant("new")
        << QByteArray("[K]\nx=sz:a\r\r\n\n" + key + "\nv=sz:new\n");
    QTest::newRow("carriage returns, value replaced")
        << QByteArray(key + "\r\nx=sz:a\r\r\nHookPath=sz:old\r\n\r\n") << "hookpath" << QVariant("new")
        << QByteArray(key + "\r\nx=sz:a\r\r\nHookPath=sz:new\r\n\r\n");
    QTest::newRow("value added after the key's last")
        << QByteArray(key + "\na=sz:1\n; note\n\n[HKEY_CURRENT_USER\\Other]\nb=int:2") << "c" << QVariant(3)
        << QByteArray(key + "\na=sz:1\nc=int:3\n; note\n\n[HKEY_CURRENT_USER\\Other]\nb=int:2");
    QTest::newRow("no line break at the end")
        << QByteArray(key + "\na=sz:1") << "b" << QVariant("2") << QByteArray(key + "\na=sz:1\nb=sz:2\n");
    QTest::newRow("last value removed, key kept")
        << QByteArray("# top\n" + key + "\r\na=sz:1\r\n\n[HKEY_CURRENT_USER\\Other]\nb=sz:\r\r\n") << "A" << QVariant()
        << QByteArray("# top\n" + key + "\r\n\n[HKEY_CURRENT_USER\\Other]\nb=sz:\r\r\n");
    QTest::newRow("every value of the name removed")
        << QByteArray(key + "\nFuzz=sz:first\nb=sz:2\nfuzz=sz:second\r\nFUZZ=int:3\n"
                            "[HKEY_CURRENT_USER\\Other]\nfuzz=sz:x\n")
        << "Fuzz" << QVariant() << QByteArray(key + "\nb=sz:2\n[HKEY_CURRENT_USER\\Other]\nfuzz=sz:x\n");
}

void TestRegistry::writeKeepsTheRest()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, after);

    QVERIFY(QDir().mkpath(QFileInfo(filePath()).absolutePath()));
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    if (value.isValid()) {
        QVERIFY(setValue(CurrentUser, "Software\\Maker", name, value));
        QCOMPARE(Registry::value(CurrentUser, "Software\\Maker", name), value);
    } else {
        QVERIFY(removeValue(CurrentUser, "Software\\Maker", name));
        QVERIFY(!contains(CurrentUser, "Software\\Maker", name));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
}

void TestRegistry::parseKeyPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("hive");
    QTest::addColumn<QString>("key");

    QTest::newRow("current user") << "HKEY_CURRENT_USER\\Software\\Maker\\Product" << true << int(CurrentUser)
                                  << "Software\\Maker\\Product";
    QTest::newRow("short form") << "hkcu/Software" << true << int(CurrentUser) << "Software";
    QTest::newRow("machine") << "HKEY_LOCAL_MACHINE\\Software" << true << int(LocalMachine) << "Software";
    QTest::newRow("hive only") << "HKLM" << true << int(LocalMachine) << "";
    QTest::newRow("other hive") << "HKEY_USERS\\x" << false << 0 << "";
    QTest::newRow("no hive") << "Software\\Maker" << false << 0 << "";
}

void TestRegistry::parseKeyPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(int, hive);
    QFETCH(QString, key);

    ZeHive parsedHive = CurrentUser;
    QString parsedKey;
    QCOMPARE(parseKey(path, &parsedHive, &parsedKey), ok);
    if (ok) {
        QCOMPARE(int(parsedHive), hive);
        QCOMPARE(parsedKey, key);
    }
}

// A start on a nearly full disk changes one value of a file of 200: the
// write that does not fit leaves every entry as it was, and is told once.
void TestRegistry::fullDiskKeepsTheFile()
{
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + "/disk";
    const SmallDisk::Scope mounted(disk);
    QVERIFY(SmallDisk::mount(disk, 1024 * 1024));
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(disk + "/registry.ini"));
    const QString key = "Software\\Maker\\Product";
    QVERIFY(setValue(CurrentUser, key, "hookpath", "C:\\Old\\x64"));
    for (int i = 1; i < 200; ++i)
        QVERIFY(setValue(CurrentUser, key + "\\Entries", QString("entry%1").arg(i), QString(40, QChar('a' + i % 26))));
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(before.size() > 2 * 4096);
    QVERIFY(SmallDisk::fill(disk, 2 * 4096));

    ToldSaves saves;
    QVERIFY(!setValue(CurrentUser, key, "hookpath", "C:\\New\\x64"));
    QVERIFY(!setValue(CurrentUser, key, "language", 1031));
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::RegistryStore, filePath(),
                                                     QString::fromLocal8Bit(std::strerror(ENOSPC)))});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(value(CurrentUser, key, "hookpath"), QVariant("C:\\Old\\x64"));

    QVERIFY(SmallDisk::release(disk));
    QVERIFY(setValue(CurrentUser, key, "hookpath", "C:\\New\\x64"));
    QCOMPARE(value(CurrentUser, key + "\\Entries", "entry199"), QVariant(QString(40, QChar('a' + 199 % 26))));
}

void TestRegistry::writeBeyondTheReadBound_data()
{
    QTest::addColumn<int>("past");
    QTest::newRow("exactly the bound") << 0;
    QTest::newRow("one byte more") << 1;
}

// A write is stored only while the reader takes the whole file: one that
// would make the file larger keeps it byte for byte, and is told.
void TestRegistry::writeBeyondTheReadBound()
{
    QFETCH(int, past);
    const QString key = "Software\\Maker\\Product";
    QVERIFY(setValue(CurrentUser, key, "language", 1031));
    QVERIFY(setValue(CurrentUser, key, "note", QString()));
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ToldSaves saves;
    const QString text(int(kMaxFileBytes - before.size() + past), QLatin1Char('x'));
    QCOMPARE(setValue(CurrentUser, key, "note", text), past == 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    QCOMPARE(fileState(), FileRead);
    if (past == 0) {
        QCOMPARE(after.size(), kMaxFileBytes);
        QCOMPARE(value(CurrentUser, key, "note").toString().size(), text.size());
        QVERIFY(saves.told.isEmpty());
        return;
    }
    QVERIFY(after == before);
    QCOMPARE(value(CurrentUser, key, "note"), QVariant(QString()));
    QCOMPARE(value(CurrentUser, key, "language"), QVariant(1031));
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::RegistryStore, filePath(),
                                                     QString::fromLocal8Bit(std::strerror(EFBIG)))});
    // A smaller value is written again.
    QVERIFY(setValue(CurrentUser, key, "note", QStringLiteral("short")));
}

void TestRegistry::unreadableFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("FIFO") << "fifo" << ENODEV;
    QTest::newRow("link to /dev/zero") << "zero" << ENODEV;
    QTest::newRow("folder") << "folder" << EISDIR;
    QTest::newRow("3 GiB") << "huge" << EFBIG;
    QTest::newRow("past the bound") << "large" << EFBIG;
    QTest::newRow("not readable") << "closed" << EACCES;
    QTest::newRow("link to a file") << "link" << 0;
}

// A registry file that is no regular file, is larger than the bound or
// cannot be read: nothing waits, nothing large is read, every value reads as
// its default, and every write fails, is told and leaves the thing as it was.
void TestRegistry::unreadableFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    if (kind == "closed" && ::geteuid() == 0)
        QSKIP("root reads any file");
    const QString path = filePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray stored = "[HKEY_CURRENT_USER\\Software\\Maker\\Product]\nlanguage=int:1049\n";
    auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QString target = QDir::homePath() + "/target.ini";
    std::unique_ptr<TestSupport::WatchedFifo> fifo;
    qint64 size = stored.size();
    if (kind == "fifo") {
        fifo = std::make_unique<TestSupport::WatchedFifo>(path);
        QVERIFY(fifo->isMade());
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link") {
        QVERIFY(write(target, stored));
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(write(path, stored));
        if (kind == "huge")
            size = qint64(3) << 30;
        else if (kind == "large")
            size = kMaxFileBytes + 1;
        QFile file(path);
        QVERIFY(file.resize(size));
        if (kind == "closed")
            QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    }
    const auto removeAll = [&] {
        fifo.reset();
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile::remove(target);
    };
    const auto atEnd = qScopeGuard(removeAll);

    const qint64 cpuBefore = TestSupport::threadCpuMsecs();
    const qint64 peakBefore = TestSupport::memoryKiB("self", "VmHWM");
    const QString key = "Software\\Maker\\Product";
    ToldSaves saves;
    if (error == 0) {
        QCOMPARE(fileState(), FileRead);
        QCOMPARE(value(CurrentUser, key, "language", 7), QVariant(1049));
        QVERIFY(setValue(CurrentUser, key, "language", 1031));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(value(CurrentUser, key, "language", 7), QVariant(1031));
        QVERIFY(saves.told.isEmpty());
        return;
    }
    QCOMPARE(fileState(), FileUnreadable);
    QCOMPARE(value(CurrentUser, key, "language", 7), QVariant(7));
    QVERIFY(!contains(CurrentUser, key, "language"));
    QVERIFY(!setValue(CurrentUser, key, "language", 1031));
    QVERIFY(!setValue(CurrentUser, key, "hookpath", "C:\\x"));
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::RegistryStore, path,
                                                     QString::fromLocal8Bit(std::strerror(error)))});
    const qint64 cpu = TestSupport::threadCpuMsecs() - cpuBefore;
    QVERIFY2(cpu < 500, qPrintable(QString("%1 ms of processor time").arg(cpu)));
    const qint64 grown = TestSupport::memoryKiB("self", "VmHWM") - peakBefore;
    QVERIFY2(grown < 16 * 1024, qPrintable(QString("%1 KiB more").arg(grown)));

    // The thing is as it was.
    const QFileInfo info(path);
    if (fifo) {
        QVERIFY(!fifo->wasOpened());
    } else if (kind == "zero") {
        QCOMPARE(info.symLinkTarget(), QString("/dev/zero"));
    } else if (kind == "folder") {
        QVERIFY(info.isDir());
    } else {
        QCOMPARE(info.size(), size);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(stored.size()), stored);
    }

    // Once it is gone, the values are stored again.
    removeAll();
    QCOMPARE(fileState(), FileMissing);
    QVERIFY(setValue(CurrentUser, key, "language", 1031));
    QCOMPARE(value(CurrentUser, key, "language", 7), QVariant(1031));
}

void TestRegistry::othersFolderIsNeitherMadeNorWritten_data()
{
    QTest::addColumn<bool>("withHisFile");
    QTest::newRow("his configuration folder, ours not made") << false;
    QTest::newRow("his settings file there") << true;
}

// The settings folder lies in another user's folder (a start under sudo that
// kept XDG_CONFIG_HOME): nothing is made there, no lock, no file; every
// write fails and is told.
void TestRegistry::othersFolderIsNeitherMadeNorWritten()
{
    QFETCH(bool, withHisFile);
    if (::geteuid() != 0)
        QSKIP("a folder of another user needs root to make");
    const QString his = QDir::homePath() + "/his/.config";
    const auto removeAll = qScopeGuard([] { QDir(QDir::homePath() + "/his").removeRecursively(); });
    QVERIFY(QDir().mkpath(his));
    const QString file = his + "/Quillet/registry.ini";
    const QByteArray stored = "[HKEY_CURRENT_USER\\Software\\Maker\\Product]\nlanguage=int:1049\n";
    if (withHisFile) {
        QVERIFY(QDir().mkpath(his + "/Quillet"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(stored) == stored.size());
        written.close();
        for (const QString& path : {file, his + "/Quillet"})
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }
    QVERIFY(::chown(QFile::encodeName(his).constData(), 65534, 65534) == 0);
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(file));
    const QStringList before = QDir(his).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    ToldSaves saves;
    QVERIFY(!setValue(CurrentUser, "Software\\Maker\\Product", "language", 1031));
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::RegistryStore, file,
                                                     QString::fromLocal8Bit(std::strerror(EACCES)))});
    QCOMPARE(QDir(his).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
    if (withHisFile) {
        QCOMPARE(QDir(his + "/Quillet").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"registry.ini"});
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), stored);
    }

    // A folder of the user's takes the value.
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(QDir::homePath() + "/own.ini"));
    QVERIFY(setValue(CurrentUser, "Software\\Maker\\Product", "language", 1031));
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
