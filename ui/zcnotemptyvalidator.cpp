#include "zcnotemptyvalidator.h"

#include <QComboBox>
#include <QLineEdit>

ZcNotEmptyValidator::ZcNotEmptyValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State ZcNotEmptyValidator::validate(QString& input, int&) const
{
    static const QString tail =
        QStringLiteral("background-position: right; background-repeat: no-repeat; }");
    QLineEdit* lineEdit = qobject_cast<QLineEdit*>(parent());
    QComboBox* comboBox = qobject_cast<QComboBox*>(parent());
    if (lineEdit)
        lineEdit->setStyleSheet(QString());
    if (comboBox)
        comboBox->setStyleSheet(QString());
    if (!input.trimmed().isEmpty())
        return Acceptable;
    if (lineEdit)
        lineEdit->setStyleSheet(
            QStringLiteral("QLineEdit { background: #FFCCCC; background-image: url(:/Images/ErrorIcon_16.png); ")
            + tail);
    if (comboBox)
        comboBox->setStyleSheet(
            QStringLiteral("QComboBox { background: #FFCCCC; background-image: url(:/Images/ErrorIcon_16.png); ")
            + tail);
    return Intermediate;
}

bool isFormAcceptable(QObject* root)
{
    for (QObject* child : root->children()) {
        if (QLineEdit* lineEdit = qobject_cast<QLineEdit*>(child)) {
            if (lineEdit->isEnabled() && lineEdit->validator()) {
                QString text = lineEdit->text();
                int pos = 0;
                const QValidator::State state = lineEdit->validator()->validate(text, pos);
                lineEdit->setCursorPosition(pos);
                if (state != QValidator::Acceptable)
                    return false;
            }
        } else if (QComboBox* comboBox = qobject_cast<QComboBox*>(child)) {
            if (comboBox->isEnabled() && comboBox->validator()) {
                QString text = comboBox->currentText();
                int pos = 0;
                if (comboBox->validator()->validate(text, pos) != QValidator::Acceptable)
                    return false;
            }
        }
        if (!isFormAcceptable(child))
            return false;
    }
    return true;
}
