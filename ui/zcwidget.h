#ifndef ZCWIDGET_H
#define ZCWIDGET_H

#include <QWidget>

// A widget that emits retranslateUi() when the application language changes.
class ZcWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZcWidget(QWidget* parent = nullptr);

signals:
    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;
};

#endif
