// docdump FILE: prints the values of one of the program's encrypted documents
// (settings, screen-saver settings, gadgets, skins), one line per value:
//   group  section  key  type  value
// The key is the program's: QUILLET_SETTINGS_KEY, else "[Crypto] SettingsKey"
// of the quillet.ini in the program's folder (this tool's parent folder).
// Values are read through the settings store, with its checks.

#include "zcxmlserializer.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTextStream>
#include <QtCrypto>

namespace {

QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QColor: {
        const QColor color = value.value<QColor>();
        return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("(invalid)");
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case QMetaType::QStringList:
        return value.toStringList().join(QStringLiteral(", "));
    case QMetaType::QByteArray:
        return QStringLiteral("%1 bytes").arg(value.toByteArray().size());
    case QMetaType::QPixmap:
    case QMetaType::QImage:
        return QStringLiteral("(picture)");
    default:
        return value.canConvert<QString>() ? value.toString() : QStringLiteral("(%1)").arg(QLatin1String(value.typeName()));
    }
}

// Sets the key from the program folder's quillet.ini unless one is given.
void useProgramKey()
{
    if (!qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY"))
        return;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& ini : {here.filePath(QStringLiteral("../quillet.ini")), here.filePath(QStringLiteral("quillet.ini"))}) {
        if (!QFile::exists(ini))
            continue;
        const QString key = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Crypto/SettingsKey")).toString();
        if (!key.isEmpty()) {
            qputenv("QUILLET_SETTINGS_KEY", key.toLatin1());
            return;
        }
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: docdump FILE\n";
        return 2;
    }
    useProgramKey();
    const QString fileName = QString::fromLocal8Bit(argv[1]);

    ZcXmlSerializer document(QStringLiteral("Document"));
    if (!document.load(fileName, true)) {
        err << "docdump: cannot read " << fileName << " (missing, damaged, or another key)\n";
        return 1;
    }
    QByteArray plain;
    document.encode(plain, false);
    QDomDocument tree;
    if (!tree.setContent(plain)) {
        err << "docdump: " << fileName << " holds no document\n";
        return 1;
    }
    const QDomElement root = tree.documentElement();
    for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            // A section holds value elements; a value element holds text only.
            const bool isSection = !child.firstChildElement().isNull();
            QList<QPair<QString, QString>> values; // section, key
            if (isSection) {
                for (QDomElement value = child.firstChildElement(); !value.isNull(); value = value.nextSiblingElement())
                    values.append({child.tagName(), value.tagName()});
            } else {
                values.append({QString(), child.tagName()});
            }
            for (const auto& entry : values) {
                document.beginGroup(group.tagName());
                if (!entry.first.isEmpty())
                    document.beginSection(entry.first);
                const QVariant value = document.value(entry.second);
                out << group.tagName() << '\t' << (entry.first.isEmpty() ? QStringLiteral("-") : entry.first) << '\t'
                    << entry.second << '\t' << (value.isValid() ? QLatin1String(value.typeName()) : QLatin1String("invalid"))
                    << '\t' << valueText(value) << '\n';
            }
        }
    }
    return 0;
}
