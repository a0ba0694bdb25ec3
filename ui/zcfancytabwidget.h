#ifndef ZCFANCYTABWIDGET_H
#define ZCFANCYTABWIDGET_H

#include <QIcon>
#include <QWidget>

class QStackedLayout;
class QStatusBar;
class ZcFancyTabBar;

// A page container whose pages are chosen by large icon tabs in a dark column
// on the left; a status bar runs under the pages and extra widgets can be
// placed under the tabs.
class ZcFancyTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZcFancyTabWidget(QWidget* parent = nullptr);

    int addTab(QWidget* page, const QIcon& icon, const QString& label);
    int addTab(QWidget* page, const QString& label);
    int insertTab(int index, QWidget* page, const QIcon& icon, const QString& label);
    int insertTab(int index, QWidget* page, const QString& label);
    // The page leaves the stack but is not deleted.
    void removeTab(int index);

    int currentIndex() const;
    int count() const;
    void setTabText(int index, const QString& text);
    void setTabToolTip(int index, const QString& tip);
    void setTabEnabled(int index, bool enabled);
    int indexOf(QWidget* page) const;
    QWidget* widget(int index) const;
    QStatusBar* statusBar() const { return m_statusBar; }
    ZcFancyTabBar* tabBar() const { return m_tabBar; }

    void setBackgroundBrush(const QBrush& brush);
    void addColumnWidget(QWidget* widget);
    void insertColumnWidget(int position, QWidget* widget);
    // The stretch at the top of the column counts.
    int columnWidgetCount() const;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentAboutToShow(int index);
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void showWidget(int index);

private:
    ZcFancyTabBar* m_tabBar;
    QWidget* m_columnContainer;
    QStackedLayout* m_pageStack;
    QWidget* m_tabColumn;
    QStatusBar* m_statusBar;
};

#endif
