#ifndef ZCDIALOGBUTTONBAR_H
#define ZCDIALOGBUTTONBAR_H

#include <QList>
#include <QWidget>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The foot of the program's dialogs: a plain one-pixel line ("line"), then
// this white button bar ("widget", its horizontal layout "horizontalLayout"
// with spacing 6 and margins 11). addFormLayout gives a dialog the outer
// layout without spacing or margins that holds its form, line and bar.
class ZcDialogButtonBar : public QWidget
{
    Q_OBJECT

public:
    // Gives `dialog` its outer layout and returns the form's layout inside it
    // (spacing 6, the given margins).
    static QVBoxLayout* addFormLayout(QDialog* dialog, int margins);
    // Chains the tab order through the widgets in the given order.
    static void setTabChain(const QList<QWidget*>& widgets);

    // Appends the line and the bar to `outer`, a layout of `dialog`.
    ZcDialogButtonBar(QWidget* dialog, QBoxLayout* outer);
    // Appends them to the outer layout made by addFormLayout.
    explicit ZcDialogButtonBar(QDialog* dialog);

    QPushButton* addPushButton(const QString& objectName);
    // A 26 x 26 button showing only the icon.
    QToolButton* addIconButton(const QString& objectName, const QString& iconFile);
    // A spacer that takes the free width, `width` wide at least.
    void addStretch(int width);

private:
    QHBoxLayout* m_layout = nullptr;
};

#endif
