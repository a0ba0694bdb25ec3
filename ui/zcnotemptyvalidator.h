#ifndef ZCNOTEMPTYVALIDATOR_H
#define ZCNOTEMPTYVALIDATOR_H

#include <QValidator>

// Guards a required line edit or combo box (its parent): empty trimmed text
// is Intermediate and marks the field with the error style.
class ZcNotEmptyValidator : public QValidator
{
public:
    explicit ZcNotEmptyValidator(QObject* parent);

    State validate(QString& input, int& pos) const override;
};

// Validates every enabled line edit and combo box with a validator under
// `root`, depth first; false at the first field that is not Acceptable.
bool isFormAcceptable(QObject* root);

#endif
