#ifndef ZCSKIPPEDALARMSDIALOG_H
#define ZCSKIPPEDALARMSDIALOG_H

#include "zcalarmmanager.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class ZcAlarmInstance;

// Lists the alarms whose occurrences passed while the program was not
// running; "Perform" runs the tasks of the checked ones. However it ends,
// every listed alarm is marked handled as far as the check that made the
// dialog judged it (ZcAlarmManager::closeSkipped).
class ZcSkippedAlarmsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZcSkippedAlarmsDialog(const ZcAlarmManager::SkippedAlarms& skipped, QWidget* parent = nullptr);
    ~ZcSkippedAlarmsDialog() override;

    // `holder` is the window whose loop runs this dialog (an alarm's box,
    // kept on top): it cannot close before the dialog, so the dialog shows
    // above it, kept on top as it is. Called before the dialog is shown.
    void showAbove(QWidget* holder);

public slots:
    void reject() override;

private slots:
    void on_selectAllToolButton_clicked();
    void on_deselectAllToolButton_clicked();
    void on_performPushButton_clicked();
    void on_skipPushButton_clicked();

private:
    void setupUi();
    void retranslateUi();
    // The column widths, and a list wide enough for the moments whole.
    void fitColumns();
    void changeEvent(QEvent* event) override;
    void setAllChecked(bool checked);
    // The row's instance while the manager still holds it, else null.
    ZcAlarmInstance* instanceAt(int row) const;
    // Marks every listed alarm handled; with `perform`, runs the checked ones.
    void finish(bool perform);

    QVBoxLayout* verticalLayout_2;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout_2;
    QLabel* infoIconLabel;
    QLabel* skippedAlarmsLabel;
    QTreeWidget* skippedAlarmsTreeWidget;
    QHBoxLayout* horizontalLayout_3;
    QToolButton* selectAllToolButton;
    QToolButton* deselectAllToolButton;
    QPushButton* performPushButton;
    QPushButton* skipPushButton;

    // One per row: the instance may be removed while tasks run.
    QList<QPointer<ZcAlarmInstance>> m_instances;
    // When the check offered them: it makes the dialog at once.
    QDateTime m_judged;
    bool m_finished = false;
};

#endif
