#ifndef ZAALARMFORM_H
#define ZAALARMFORM_H

#include "zcwidget.h"

class ZaAlarm;

// The options form of an alarm kind: built when the alarm dialog shows the
// kind, it reads the kind's values in and writes the edited ones back.
class ZaAlarmForm : public ZcWidget
{
    Q_OBJECT

public:
    explicit ZaAlarmForm(QWidget* parent = nullptr);
    ~ZaAlarmForm() override;

    // The form of the kind of that type id; null for an unknown id.
    static ZaAlarmForm* create(int type, QWidget* parent = nullptr);

    // Puts the values of `kind` into the editors.
    virtual void load(const ZaAlarm* kind) = 0;
    // Writes the editors' values into `kind`.
    virtual void store(ZaAlarm* kind) const = 0;
    // Ends the typing in every field, as leaving it does.
    void commit();
    // Ends the typing; true while a field shows a refusal, the focus put in
    // it, so that the dialog stays open.
    bool holdsRefusal();

protected slots:
    virtual void translate() = 0;
};

#endif
