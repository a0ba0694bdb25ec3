#ifndef ZCTIMEZONESPAGE_H
#define ZCTIMEZONESPAGE_H

#include "zasettingspage.h"

#include <QModelIndex>
#include <QPair>

class ZcClockOptions;
class ZcTimezonesTreeModel;

namespace Ui {
class ZcTimezonesPage;
}

// The Time-zones page: the clock's extra lines, added, edited, removed and
// moved through its tool bar, and the splitter option. The page acts on the
// row the user chose, so lines that share a label are told apart. A line can
// be added without the page (from the clock's menu or the calendar).
class ZcTimezonesPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcTimezonesPage(ZcClockOptions* options, QObject* parent = nullptr);
    ~ZcTimezonesPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcTimezonesPage* form() const { return ui; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;

public slots:
    void on_actionTimezoneAdd_triggered(bool checked = false);
    void on_actionTimezoneSettings_triggered(bool checked = false);
    void on_actionTimezoneRemove_triggered(bool checked = false);
    void on_actionTimezoneMoveUp_triggered(bool checked = false);
    void on_actionTimezoneMoveDown_triggered(bool checked = false);
    void onCurrentTimezoneSelectionChanged(const QModelIndex& current = QModelIndex(),
                                           const QModelIndex& previous = QModelIndex());

protected:
    QWidget* build() override;

private:
    // The current line's row; -1 for none.
    int currentTimezoneRow() const;
    void showTimezones(int currentRow);
    bool editTimezone(QPair<QString, int>* entry);
    void tellTimezonesFull();

    Ui::ZcTimezonesPage* ui;
    ZcClockOptions* m_options;
    ZcTimezonesTreeModel* m_model = nullptr;
};

#endif
