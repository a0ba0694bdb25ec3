// Settings rows as the start applies them: a main settings document and a
// screen saver document of any rows, each value of any type, read by the
// settings document into its holders. What it then writes must read back to
// the same document.
#include "fuzzsupport.h"
#include "zcaddonmanager.h"
#include "zcadobebrush.h"
#include "zcdatafolder.h"
#include "zchourpanewidget.h"
#include "zcsettingsdocument.h"
#include "zcskinmanager.h"
#include "zctimezone.h"
#include "zcxmlserializer.h"

#include <QColor>
#include <QDir>
#include <QDomDocument>
#include <QHash>
#include <QFile>
#include <QRect>
#include <QScopeGuard>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Takes bytes from the input (zeros past its end).
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    template <class T>
    T number()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = uchar(byte());
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    QString text() { return QString::fromUtf8(take(byte())); }

private:
    QByteArray take(int count)
    {
        const size_t n = qMin(size_t(count), m_size - qMin(m_at, m_size));
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_at), int(n));
        m_at += n;
        return bytes;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// One value the program writes: its group, key and type.
struct Row {
    QString group;
    QString key;
    int type;
};

const int kTypes[] = {QMetaType::Bool,        QMetaType::Int,   QMetaType::Double, QMetaType::QString,
                      QMetaType::QStringList, QMetaType::QRect, QMetaType::QColor, QMetaType::LongLong};
const int kTypeCount = int(sizeof kTypes / sizeof *kTypes);

// A value written from the bytes as they come: any number, text or corners.
QVariant rawValue(int type, Reader& in)
{
    switch (type) {
    case QMetaType::Bool:
        return bool(in.byte() & 1);
    case QMetaType::Int:
        return in.number<qint32>();
    case QMetaType::Double:
        return in.number<double>();
    case QMetaType::QString:
        return in.text();
    case QMetaType::QStringList: {
        QStringList list;
        for (int n = in.byte() % 16; n > 0; --n)
            list << in.text();
        return list;
    }
    case QMetaType::QRect: {
        // Any four corners, as a stored rectangle holds them.
        QRect rect;
        const int left = in.number<qint32>();
        const int top = in.number<qint32>();
        const int right = in.number<qint32>();
        rect.setCoords(left, top, right, in.number<qint32>());
        return rect;
    }
    case QMetaType::QColor:
        return QColor::fromRgba(in.number<quint32>());
    default:
        return in.number<qint64>();
    }
}

// Values of each type that the readers tell apart: what the program itself
// writes, the ends of the ranges it checks, values no range holds.
struct Values {
    QHash<int, QVector<QVariant>> byType;

    void add(const QVariant& value)
    {
        QVector<QVariant>& values = byType[value.userType()];
        if (!values.contains(value))
            values << value;
    }

    Values()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        for (int n : {0, 1, -1, 2, 3, 5, 10, 15, 59, 60, 99, 100, 199, 200, 400, 1440, 1441, 100000, 100001,
                      std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
            add(n);
        for (double d : {0.0, -0.0, 0.5, 1.0, 1.0000001, -1.0, 2.0, 100.0, 1e300, -1e300, nan, inf, -inf})
            add(d);
        for (qint64 n : {qint64(0), qint64(1), qint64(-1), std::numeric_limits<qint64>::max()})
            add(n);
        for (const char* text : {"", "Default", "Night", "Skins", "No such", "Skins/..", "/", "English", "Deutsch",
                                 "Русский", "pool.ntp.org", "123", "x"})
            add(QString::fromUtf8(text));
        add(QString(300, QLatin1Char('a')));
        add(QStringList());
        add(QStringList{QStringLiteral("pool.ntp.org"), QStringLiteral("123")});
        add(QStringList{QString(), QStringLiteral("123"), QStringLiteral(" "), QStringLiteral("x")});
        add(QStringList{QStringLiteral("a.example"), QStringLiteral("port"), QStringLiteral("b.example")});
        for (const QRect& rect : {QRect(10, 20, 640, 480), QRect(), QRect(0, 0, 1, 1), QRect(-5000, -5000, 100, 100),
                                  QRect(0, 0, 100000, 100), QRect(QPoint(10, 10), QPoint(5, 5))})
            add(rect);
        for (const QColor& color : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::transparent), QColor(),
                                    QColor::fromRgba(0x80102030u), QColor::fromHsv(120, 255, 255)})
            add(color);
    }

    // The value of type chosen by the choice; past the list, one from the bytes.
    QVariant pick(int type, int choice, Reader& in) const
    {
        const QVector<QVariant> values = byType.value(type);
        if (type == QMetaType::Bool)
            return bool(choice & 1);
        if (choice < values.size())
            return values.at(choice);
        return rawValue(type, in);
    }
};

// The rows of a document as the program writes it, found in its text.
QVector<Row> rowsOf(const QString& file, const QString& root, Values* values)
{
    ZcXmlSerializer document(root);
    QByteArray text;
    if (!document.load(file, true) || !document.encode(text, false))
        std::abort();
    QDomDocument dom;
    dom.setContent(text);
    QVector<Row> rows;
    for (QDomElement group = dom.documentElement().firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        document.beginGroup(group.tagName());
        for (QDomElement value = group.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
            const QVariant written = document.value(value.tagName());
            rows << Row{group.tagName(), value.tagName(), written.userType()};
            if (values && written.userType() != QMetaType::Bool)
                values->add(written);
        }
    }
    return rows;
}

// A skin of the clock's own kind, name in the catalogue of Skins/.
void writeSkin(const QString& name, const QColor& color)
{
    ZcXmlSerializer skin(QStringLiteral("VarnethTraySkin"));
    skin.beginGroup(QStringLiteral("Info"));
    skin.setValue(QStringLiteral("Name"), name);
    skin.setValue(QStringLiteral("Type"), 0);
    skin.beginGroup(QStringLiteral("TraySkin"));
    skin.setValue(QStringLiteral("BackgroundType"), 0);
    skin.setValue(QStringLiteral("SolidColor"), color);
    skin.save(QStringLiteral("Skins/%1.skin").arg(name), true);
}

// The start up to its settings: the program's folder with two skins, the
// clock on "Default", the add-ons. Then the rows every document of the
// program's settings can hold, found in what the settings write on a first
// run with a window place.
struct Program {
    QString folder = QDir::home().filePath(QStringLiteral("program"));
    QVector<Row> settings;
    QVector<Row> screensaver;
    Values values;

    Program()
    {
        QDir().mkpath(folder + QStringLiteral("/Skins"));
        QDir::setCurrent(folder);
        writeSkin(QStringLiteral("Default"), Qt::black);
        writeSkin(QStringLiteral("Night"), Qt::darkBlue);
        registerBrushMetaTypes();
        ZcTimeZone::initializeTimeZones();
        ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
        ZcSkinManager::instance()->setBrowseFolder(QStringLiteral("Skins"));
        ZcHourpaneWidget::instance()->setSkin(QStringLiteral("Default"));
        ZcAddonManager::instance()->loadAddons();
        ZcDataFolder::create();

        ZcSettingsDocument first(ZcHourpaneWidget::instance());
        first.loadSettings();
        first.setWindowGeometry(QRect(10, 20, 640, 480));
        first.saveSettings();
        first.saveScreensaverSettings();
        settings = rowsOf(ZcDataFolder::settingsFile(), QStringLiteral("QuilletSettings"), &values);
        // The time zone lines' numbered rows; a row whose key ends in 0 takes any number.
        settings << Row{QStringLiteral("Timezones"), QStringLiteral("TimezoneName0"), QMetaType::QString}
                 << Row{QStringLiteral("Timezones"), QStringLiteral("TimezoneValue0"), QMetaType::Int};
        screensaver = rowsOf(ZcDataFolder::screensaverFile(), QStringLiteral("QuilletScreensaverSettings"), &values);
        if (settings.size() < 40 || screensaver.size() < 10)
            std::abort(); // the settings are not what the program writes
    }
};

// The bytes of a stored document: the same text is stored as the same bytes.
QByteArray bytesOf(const QString& file)
{
    QFile stored(file);
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    // The program works in its folder; the fuzzer's paths are the caller's.
    const QString callers = QDir::currentPath();
    static const Program program;
    QDir::setCurrent(program.folder);
    const auto back = qScopeGuard([&callers] { QDir::setCurrent(callers); });
    Reader in(data, size);

    // Records until the end, two bytes each for the most part: which document
    // and row (bit 7: the screen saver's), then the value: bit 7 keeps the
    // row's own type and the low seven bits choose one of the values of that
    // type; else bits 4 to 6 choose the type and the low four bits the value.
    // A choice past the values reads one from the bytes that follow. A
    // numbered row takes the byte after the value's choice as its number.
    ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
    ZcXmlSerializer screensaver(QStringLiteral("QuilletScreensaverSettings"));
    QString settingsGroup, screensaverGroup;
    while (!in.atEnd()) {
        const int which = in.byte();
        const bool toScreensaver = which & 0x80;
        const QVector<Row>& rows = toScreensaver ? program.screensaver : program.settings;
        const Row& row = rows.at((which & 0x7f) % rows.size());
        ZcXmlSerializer& document = toScreensaver ? screensaver : settings;
        QString& group = toScreensaver ? screensaverGroup : settingsGroup;
        if (group != row.group) {
            group = row.group;
            document.beginGroup(group);
        }
        const int kind = in.byte();
        QString key = row.key;
        if (key.endsWith(QLatin1Char('0')))
            key = key.left(key.size() - 1) + QString::number(in.byte());
        const int type = kind & 0x80 ? row.type : kTypes[(kind >> 4) % kTypeCount];
        document.setValue(key, program.values.pick(type, kind & 0x80 ? kind & 0x7f : kind & 0x0f, in));
    }
    if (!settings.save(ZcDataFolder::settingsFile(), true) || !screensaver.save(ZcDataFolder::screensaverFile(), true))
        return 0;

    // Read as the start reads them, then written; that reads back unchanged.
    QByteArray written[2];
    for (QByteArray& text : written) {
        ZcSettingsDocument document(ZcHourpaneWidget::instance());
        document.loadSettings();
        document.loadScreensaverSettings();
        if (!document.keptAsidePath().isEmpty())
            std::abort(); // the program's own writing was refused
        document.saveSettings();
        document.saveScreensaverSettings();
        text = bytesOf(ZcDataFolder::settingsFile()) + bytesOf(ZcDataFolder::screensaverFile());
    }
    if (written[0] != written[1])
        std::abort();
    return 0;
}
