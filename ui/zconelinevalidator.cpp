/*
 * Replaces line breaks, control characters and the object replacement character with spaces in
 * place and never refuses. When the validator's parent is a line edit, it also installs that
 * edit's input filter. For any other parent the cast gives null, and install() ignores null.
 */
#include "zconelinevalidator.h"

#include "zconelineinputfilter.h"

#include <QLineEdit>

ZcOneLineValidator::ZcOneLineValidator(QObject* parent) : QValidator(parent)
{
    ZcOneLineInputFilter::install(qobject_cast<QLineEdit*>(parent));
}

QValidator::State ZcOneLineValidator::validate(QString& input, int&) const
{
    toOneLine(input);
    // The string's length is unchanged, so pos needs no adjustment.
    return Acceptable;
}

bool ZcOneLineValidator::toOneLine(QString& text)
{
    bool replaced = false;
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || c == QChar::ObjectReplacementCharacter) {
            c = QLatin1Char(' ');
            replaced = true;
        }
    }
    return replaced;
}
