#ifndef ZCNOTEMPTYVALIDATOR_H
#define ZCNOTEMPTYVALIDATOR_H

#include <QValidator>

// The validator of a required line edit or combo box (its parent): blank
// input is Intermediate and turns the field red with an error icon. OneLine
// keeps the field to one line as ZcOneLineValidator does (a name, a title);
// AnyText takes the text as it comes (a path).
class ZcNotEmptyValidator : public QValidator
{
public:
    enum Text { AnyText, OneLine };

    explicit ZcNotEmptyValidator(QObject* parent, Text text = AnyText);

    State validate(QString& input, int& pos) const override;

private:
    Text m_text;
};

#endif
