/*
 * Reads and writes the part every skin file shares: the group "Info" with the name, version,
 * author, company, screenshot and type, inside a document with a fixed root element. Concrete
 * skins add their own groups and call these methods first. Values missing from a file fall back to
 * the defaults set in the constructor.
 */
#include "zabaseskin.h"

#include "zcxmlserializer.h"

namespace {
const QString rootName = QStringLiteral("VarnethTraySkin");
const QString defaultName = QStringLiteral("Unnamed");
const QString defaultVersion = QStringLiteral("1.0");
const QString unknown = QStringLiteral("Unknown");
}

ZaBaseSkin::ZaBaseSkin(QObject* parent)
    : QObject(parent)
    , m_name(defaultName)
    , m_version(defaultVersion)
    , m_author(unknown)
    , m_company(unknown)
    , m_type(0)
{
}

ZaBaseSkin::~ZaBaseSkin() = default;

bool ZaBaseSkin::load(const QString& fileName, bool infoOnly)
{
    return loadDocument(fileName, infoOnly, nullptr);
}

bool ZaBaseSkin::loadDocument(const QString& fileName, bool infoOnly, DocumentCheck check)
{
    ZcXmlSerializer serializer(rootName);
    // The catalogue shows "Info" only: the rest is not built nor checked.
    const QStringList groups = infoOnly ? QStringList{QStringLiteral("Info")} : QStringList();
    // The optional check runs after the document is read and before any member changes, so a
    // rejected file leaves the skin as it was.
    if (!serializer.load(fileName, true, groups) || (check && !check(serializer)))
        return false;
    // The qualified call skips the subclass override, which would look for groups that were never
    // read.
    if (infoOnly)
        return ZaBaseSkin::deserialize(&serializer);
    return deserialize(&serializer);
}

bool ZaBaseSkin::save(const QString& fileName)
{
    ZcXmlSerializer serializer(rootName);
    if (!serialize(&serializer))
        return false;
    return serializer.save(fileName, true);
}

bool ZaBaseSkin::serialize(ZcXmlSerializer* serializer)
{
    serializer->beginGroup(QStringLiteral("Info"));
    serializer->setValue(QStringLiteral("Name"), m_name);
    serializer->setValue(QStringLiteral("Version"), m_version);
    serializer->setValue(QStringLiteral("Author"), m_author);
    serializer->setValue(QStringLiteral("Company"), m_company);
    serializer->setValue(QStringLiteral("Screenshot"), QVariant::fromValue(m_screenshot));
    serializer->setValue(QStringLiteral("Type"), m_type);
    return true;
}

bool ZaBaseSkin::deserialize(ZcXmlSerializer* serializer)
{
    serializer->beginGroup(QStringLiteral("Info"));
    // Each missing key keeps the constructor's default, e.g. a file without "Author" gives
    // "Unknown".
    m_name = serializer->value(QStringLiteral("Name"), defaultName).toString();
    m_version = serializer->value(QStringLiteral("Version"), defaultVersion).toString();
    m_author = serializer->value(QStringLiteral("Author"), unknown).toString();
    m_company = serializer->value(QStringLiteral("Company"), unknown).toString();
    m_screenshot = serializer->value(QStringLiteral("Screenshot"), QPixmap()).value<QPixmap>();
    m_type = serializer->value(QStringLiteral("Type"), 0).toInt();
    return true;
}
