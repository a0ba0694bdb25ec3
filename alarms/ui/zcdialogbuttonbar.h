#ifndef ZCDIALOGBUTTONBAR_H
#define ZCDIALOGBUTTONBAR_H

#include <QList>
#include <QWidget>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The frame of the task dialogs: an outer vertical layout without spacing or
// margins holding the form's own layout, a one-pixel line ("line") and this
// white button bar ("widget", a horizontal layout with spacing 6 and
// margins 11).
class ZcDialogButtonBar : public QWidget
{
    Q_OBJECT

public:
    // Gives `dialog` its outer layout and returns the form's layout inside it
    // (spacing 6, the given margins).
    static QVBoxLayout* addFormLayout(QDialog* dialog, int margins);
    // Chains the tab order through the widgets in the given order.
    static void setTabChain(const QList<QWidget*>& widgets);

    // Adds the line and the bar below the form of `dialog`.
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
