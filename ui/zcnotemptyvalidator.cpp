/*
 * Checks that a line edit's or combo box's input is not blank and marks its parent field red with
 * an error icon when it is. Each check first clears the field's style sheet, so a field that
 * becomes filled loses the mark.
 */
#include "zcnotemptyvalidator.h"

#include "zconelineinputfilter.h"
#include "zconelinevalidator.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Closes the style rule shared by the line-edit and combo-box variants.
const char kErrorTail[] = "background-position: right; background-repeat: no-repeat; }";
}

ZcNotEmptyValidator::ZcNotEmptyValidator(QObject* parent, Text text) : QValidator(parent), m_text(text)
{
    // Only a line-edit parent gets the filter; for a combo box the cast gives null.
    if (text == OneLine)
        ZcOneLineInputFilter::install(qobject_cast<QLineEdit*>(parent));
}

QValidator::State ZcNotEmptyValidator::validate(QString& input, int&) const
{
    // The input is made one line before the blank check, so the check sees the text as it will
    // stand.
    if (m_text == OneLine)
        ZcOneLineValidator::toOneLine(input);
    auto* edit = qobject_cast<QLineEdit*>(parent());
    auto* combo = qobject_cast<QComboBox*>(parent());
    if (edit)
        edit->setStyleSheet(QString());
    else if (combo)
        combo->setStyleSheet(QString());

    // Text made only of spaces counts as blank.
    if (!input.trimmed().isEmpty())
        return Acceptable;
    if (edit) {
        edit->setStyleSheet(QLatin1String("QLineEdit { background: #FFCCCC; background-image: "
                                          "url(:/Images/ErrorIcon_16.png); ") +
                            QLatin1String(kErrorTail));
    } else if (combo) {
        combo->setStyleSheet(QLatin1String("QComboBox { background: #FFCCCC; background-image: "
                                           "url(:/Images/ErrorIcon_16.png); ") +
                             QLatin1String(kErrorTail));
    }
    return Intermediate;
}
