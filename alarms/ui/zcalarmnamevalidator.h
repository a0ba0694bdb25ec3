#ifndef ZCALARMNAMEVALIDATOR_H
#define ZCALARMNAMEVALIDATOR_H

#include <QValidator>

// Checks an alarm name in its line edit (the parent), kept to one line as
// with ZcOneLineValidator: not blank and not the name of another alarm.
// Never Invalid, so typing is never blocked; a bad name turns the line edit
// pink with an error icon.
class ZcAlarmNameValidator : public QValidator
{
    Q_OBJECT

public:
    // `ownName`: the name the edited alarm has; empty when adding.
    ZcAlarmNameValidator(const QString& ownName, QObject* parent);

    State validate(QString& input, int& pos) const override;

    QString ownName;
};

#endif
