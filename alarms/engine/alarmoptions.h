#ifndef ALARMOPTIONS_H
#define ALARMOPTIONS_H

#include <QList>
#include <QPair>
#include <QString>

class ZaAlarm;

// Sets stored values of a kind from text ("Time" = "08:00"): each text is
// read as the type the kind stores under that key. False, with the reason in
// `error`, for a key the kind does not store or a text that does not convert.
bool applyAlarmOptions(ZaAlarm* kind, const QList<QPair<QString, QString>>& options, QString* error = nullptr);

#endif
