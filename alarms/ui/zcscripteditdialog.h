#ifndef ZCSCRIPTEDITDIALOG_H
#define ZCSCRIPTEDITDIALOG_H

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class ZaTask;
class ZcBatchSyntaxHighlighter;

// Edits the parameters of a script task: the script with batch colouring,
// the output file and the wait option. Test stores them and runs the task
// once; OK stores them; Cancel skips only the final store.
class ZcScriptEditDialog : public QDialog
{
    Q_OBJECT

public:
    ZcScriptEditDialog(ZaTask* task, QWidget* parent = nullptr);
    ~ZcScriptEditDialog() override;

    // The task's editor: runs the dialog modally; 1 accepted, 0 cancelled.
    static int editTask(ZaTask* task, QWidget* parent);

    // Test seam: the file dialog's answer (an empty string for a cancel).
    void setFileChooser(const std::function<QString()>& chooser) { m_fileChooser = chooser; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_saveOutputCheckBox_stateChanged(int state);
    void on_outputBrowseToolButton_clicked();
    void on_testPushButton_clicked();
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void retranslateUi();
    void loadParameters();
    void storeParameters();
    bool hasOutputFile();

    ZaTask* m_task = nullptr;
    ZcBatchSyntaxHighlighter* m_highlighter = nullptr;
    QString outputFilePath;
    std::function<QString()> m_fileChooser;

    QTextEdit* m_scriptTextEdit = nullptr;
    QGroupBox* m_optionsGroupBox = nullptr;
    QCheckBox* m_saveOutputCheckBox = nullptr;
    QLineEdit* m_outputFileLineEdit = nullptr;
    QToolButton* m_outputBrowseToolButton = nullptr;
    QCheckBox* m_waitForFinishedCheckBox = nullptr;
    QPushButton* m_testPushButton = nullptr;
    QPushButton* m_okPushButton = nullptr;
    QPushButton* m_cancelPushButton = nullptr;
};

#endif
