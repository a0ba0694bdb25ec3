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

    // With scrolling pages: room for every tab and the largest page unscrolled.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Pages added from now on scroll inside the stack where it is smaller
    // than they need, so the widget's least size leaves them out; each is
    // laid out at its own least size at the least, a page whose height
    // follows its width at the stack's width.
    void setScrollingPages(bool on);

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void showWidget(int index);

private:
    // The page itself, or a scroll area holding it.
    QWidget* stackItem(QWidget* page);
    static QWidget* pageOf(QWidget* item);

    ZcFancyTabBar* m_tabBar;
    QWidget* m_columnContainer;
    QStackedLayout* m_pageStack;
    QWidget* m_tabColumn;
    QStatusBar* m_statusBar;
    bool m_scrollingPages = false;
};

#endif
