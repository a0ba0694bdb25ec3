#ifndef ZCTODOCOMPLETEDIALOG_H
#define ZCTODOCOMPLETEDIALOG_H

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Asks before a to-do is completed and takes a comment for it.
class ZcTodoCompleteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZcTodoCompleteDialog(const QString& todoText, QWidget* parent = nullptr);
    ~ZcTodoCompleteDialog() override;

    // The comment without leading and trailing white space.
    QString comments() const;

    // Runs the dialog for the to-do manager: true with the comment when accepted.
    static bool run(const QString& todoText, QWidget* parent, QString* comments);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void setupUi();
    void retranslateUi();

    QString m_todoText;
    QLabel* questionLabel = nullptr;
    QLabel* commentsLabel = nullptr;
    QPlainTextEdit* commentsPlainTextEdit = nullptr;
    QPushButton* okPushButton = nullptr;
    QPushButton* cancelPushButton = nullptr;
};

#endif
