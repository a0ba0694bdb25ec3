#ifndef ZCDIALOGBUTTONBAR_H
#define ZCDIALOGBUTTONBAR_H

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

// The bottom of the task dialogs: a one-pixel line, then a white bar whose
// horizontal layout (spacing 6, margins 11) holds the buttons.
class ZcDialogButtonBar : public QWidget
{
    Q_OBJECT

public:
    // Adds the line ("line") and the bar ("widget") to `outer`.
    explicit ZcDialogButtonBar(QVBoxLayout* outer, QWidget* parent);

    QHBoxLayout* buttonLayout() const { return m_layout; }

private:
    QHBoxLayout* m_layout = nullptr;
};

#endif
