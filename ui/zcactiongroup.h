#ifndef ZCACTIONGROUP_H
#define ZCACTIONGROUP_H

#include <QActionGroup>
#include <QVariant>

// An action group that can check the member carrying a value.
class ZcActionGroup : public QActionGroup
{
    Q_OBJECT
public:
    explicit ZcActionGroup(QObject* parent);

    // The first action whose data() equals data; nothing when none does.
    void setCheckedByData(const QVariant& data, bool checked);
};

#endif
