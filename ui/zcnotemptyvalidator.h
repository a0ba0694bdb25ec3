#ifndef ZCNOTEMPTYVALIDATOR_H
#define ZCNOTEMPTYVALIDATOR_H

#include <QValidator>

// The validator of a required line edit or combo box (its parent): blank
// input is Intermediate and turns the field red with an error icon.
class ZcNotEmptyValidator : public QValidator
{
public:
    explicit ZcNotEmptyValidator(QObject* parent);

    State validate(QString& input, int& pos) const override;
};

#endif
