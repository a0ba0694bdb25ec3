#ifndef ZCFANCYTITLEDWIDGET_H
#define ZCFANCYTITLEDWIDGET_H

#include <QCoreApplication>
#include <QWidget>

class QToolBar;

// A panel: a tool bar carrying a bold title above an empty content area.
class ZcFancyTitledWidget : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(ZcFancyTitledWidget)
public:
    explicit ZcFancyTitledWidget(QWidget* parent = nullptr);
    ~ZcFancyTitledWidget() override;

private:
    QToolBar* m_toolBar;
};

#endif
