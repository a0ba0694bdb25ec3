#ifndef ZCPROGRAMEDITDIALOG_H
#define ZCPROGRAMEDITDIALOG_H

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ZaTask;

// Edits the parameters of a program task: the file, its parameters and the
// window style. Test stores them and runs the task once; OK stores them;
// Cancel skips only the final store.
class ZcProgramEditDialog : public QDialog
{
    Q_OBJECT

public:
    ZcProgramEditDialog(ZaTask* task, QWidget* parent = nullptr);
    ~ZcProgramEditDialog() override;

    // The task's editor: runs the dialog modally; 1 accepted, 0 cancelled.
    static int editTask(ZaTask* task, QWidget* parent);

    // Test seam: the file dialog's answer (an empty string for a cancel).
    void setFileChooser(const std::function<QString()>& chooser) { m_fileChooser = chooser; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_fileBrowseToolButton_clicked();
    void on_testPushButton_clicked();
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void retranslateUi();
    void loadParameters();
    void storeParameters();

    ZaTask* m_task = nullptr;
    QString executablePath;
    std::function<QString()> m_fileChooser;

    QLabel* m_fileNameLabel = nullptr;
    QLineEdit* m_fileNameLineEdit = nullptr;
    QToolButton* m_fileBrowseToolButton = nullptr;
    QGroupBox* m_groupBox2 = nullptr;
    QLabel* m_parametersLabel = nullptr;
    QLineEdit* m_parametersLineEdit = nullptr;
    QLabel* m_windowStyleLabel = nullptr;
    QComboBox* m_windowStyleComboBox = nullptr;
    QPushButton* m_testPushButton = nullptr;
    QPushButton* m_okPushButton = nullptr;
    QPushButton* m_cancelPushButton = nullptr;
};

#endif
