/*
 * Edits a kind's settings by name. The kind is written out to an XML serializer; the parsed XML
 * gives the keys in order, and the serializer gives their typed values. Each option text replaces
 * the value of its key after conversion to that value's type, and the whole list is then read back
 * into the kind. A failing option returns before anything is read back, so the kind keeps its
 * settings.
 */
#include "alarmoptions.h"

#include "zaalarm.h"
#include "zcxmlserializer.h"

#include <QDomDocument>

namespace {

// The stored keys of a kind in their order, with their values.
QList<QPair<QString, QVariant>> storedValues(ZaAlarm* kind)
{
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.beginGroup(QStringLiteral("Alarm"));
    kind->serialize(&document);
    QByteArray plain;
    document.encode(plain, false);
    QDomDocument dom;
    dom.setContent(plain);
    QList<QPair<QString, QVariant>> values;
    // Parsing the encoded text yields the keys in the order the kind wrote them, while the values
    // come typed from the serializer.
    const QDomElement group = dom.documentElement().firstChildElement(QStringLiteral("Alarm"));
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        values << qMakePair(e.tagName(), document.value(e.tagName()));
    return values;
}

}

bool applyAlarmOptions(ZaAlarm* kind, const QList<QPair<QString, QString>>& options, QString* error)
{
    QList<QPair<QString, QVariant>> values = storedValues(kind);
    for (const auto& option : options) {
        int at = 0;
        // Keys must match exactly, letter case included. A key given twice keeps the later text.
        while (at < values.size() && values.at(at).first != option.first)
            ++at;
        if (at == values.size()) {
            if (error)
                *error = QStringLiteral("unknown key: ") + option.first;
            return false;
        }
        QVariant value(option.second);
        const int type = values.at(at).second.userType();
        const bool isBool = type == QMetaType::Bool;
        // For a bool, only the texts "true" and "false" are accepted.
        if (isBool && option.second != QLatin1String("true") && option.second != QLatin1String("false")) {
            if (error)
                *error = QStringLiteral("not a bool: ") + option.first;
            return false;
        }
        if (!value.convert(type) || (!isBool && type != QMetaType::QString && value.isNull())) {
            if (error)
                *error = QStringLiteral("bad value for ") + option.first + QStringLiteral(": ") + option.second;
            return false;
        }
        // An int text must also read as a whole through QString::toInt, so "8x" is refused.
        if (type == QMetaType::Int) {
            bool ok = false;
            option.second.toInt(&ok);
            if (!ok) {
                if (error)
                    *error = QStringLiteral("not a number: ") + option.first;
                return false;
            }
        }
        values[at].second = value;
    }
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.beginGroup(QStringLiteral("Alarm"));
    // Keys that no option named are written back with their stored values, so deserialize sees
    // every key.
    for (const auto& value : values)
        document.setValue(value.first, value.second);
    kind->deserialize(&document);
    return true;
}
