#ifndef ZCANCHORWIDGET_H
#define ZCANCHORWIDGET_H

#include <QWidget>

class QGridLayout;
class QToolButton;
class ZcButtonGroup;

// A 3 x 3 chooser of the crop anchors, ids 1 to 9 row by row.
class ZcAnchorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZcAnchorWidget(QWidget* parent = nullptr);
    ~ZcAnchorWidget() override;

    // Turns on the button of that id and makes it current; no signal.
    void setAnchor(int type);
    int anchor() const { return m_anchor; }
    QToolButton* button(int type) const;

signals:
    void anchorEdited(int oldAnchor, int newAnchor);

public slots:
    void anchorClicked(int type);

private:
    void setupUi();

    QGridLayout* gridLayout;
    QToolButton* m_buttons[9];
    ZcButtonGroup* m_group;
    int m_anchor = 1;
};

#endif
