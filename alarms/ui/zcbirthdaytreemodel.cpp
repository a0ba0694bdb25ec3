/*
 * Maps an alarm of the birthday category to five columns, read from the instance's "avatar",
 * "birthday" and "e-mail" data and from its name and description.
 */
#include "zcbirthdaytreemodel.h"

#include "zaalarm.h"
#include "zcalarminstance.h"

#include <QFont>
#include <QLocale>

ZcBirthdayTreeModel::ZcBirthdayTreeModel(QObject* parent)
    : ZaAlarmTreeModel(ZaAlarm::BirthdayCategory, parent)
{
    retranslateUi();
}

QStringList ZcBirthdayTreeModel::headerLabels() const
{
    return {tr("Avatar"), tr("Name"), tr("Birthday"), tr("E-mail"), tr("Description")};
}

QVariant ZcBirthdayTreeModel::cell(const ZcAlarmInstance* instance, int column, int role) const
{
    // Column 0 holds only the avatar picture, never text.
    if (column == 0)
        return role == Qt::DecorationRole ? instance->data(QStringLiteral("avatar")) : QVariant();
    // The birthday column is drawn at 16 pixels whatever the view's font.
    if (column == 2 && role == Qt::FontRole) {
        QFont font;
        font.setPixelSize(16);
        return font;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 1:
        return instance->a_name();
    case 2:
        // The explicit pattern gives day/month/year whatever the locale, for example 07/03/1990.
        return QLocale().toString(instance->data(QStringLiteral("birthday")).toDateTime(), QStringLiteral("dd/MM/yyyy"));
    case 3:
        return instance->data(QStringLiteral("e-mail"));
    case 4:
        return instance->description();
    default:
        return QVariant();
    }
}
