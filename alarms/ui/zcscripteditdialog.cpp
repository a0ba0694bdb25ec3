#include "zcscripteditdialog.h"
#include "scriptrunner.h"
#include "zclazyiconengine.h"

#include "zatask.h"
#include "formhelpers.h"
#include "zcbatchsyntaxhighlighter.h"
#include "zcdialogbuttonbar.h"
#include "zcnotemptyvalidator.h"
#include "zcnotificationqueue.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ZcScriptEditDialog::ZcScriptEditDialog(ZaTask* task, QWidget* parent)
    : QDialog(parent)
    , m_task(task)
{
    setObjectName(QStringLiteral("ZcScriptEditDialog"));
    setWindowModality(Qt::WindowModal);
    resize(485, 363);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/ExecuteScript.png")));

    QVBoxLayout* verticalLayout = ZcDialogButtonBar::addFormLayout(this, 9);

    QFont normal = font();
    normal.setBold(false);
    QFont bold = font();
    bold.setBold(true);

    m_scriptTextEdit = new QTextEdit(this);
    m_scriptTextEdit->setObjectName(QStringLiteral("scriptTextEdit"));
    QFont courier(QStringLiteral("Courier"), 10);
    courier.setBold(false);
    m_scriptTextEdit->setFont(courier);
    m_scriptTextEdit->setAcceptRichText(false);
    verticalLayout->addWidget(m_scriptTextEdit);

    m_optionsGroupBox = new QGroupBox(this);
    m_optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    m_optionsGroupBox->setFont(bold);
    m_optionsGroupBox->setFlat(true);
    QGridLayout* gridLayout = new QGridLayout(m_optionsGroupBox);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    m_saveOutputCheckBox = new QCheckBox(m_optionsGroupBox);
    m_saveOutputCheckBox->setObjectName(QStringLiteral("saveOutputCheckBox"));
    m_saveOutputCheckBox->setFont(normal);
    gridLayout->addWidget(m_saveOutputCheckBox, 0, 0);
    m_outputFileLineEdit = new QLineEdit(m_optionsGroupBox);
    m_outputFileLineEdit->setObjectName(QStringLiteral("outputFileLineEdit"));
    // Only a file chosen with Browse is stored.
    m_outputFileLineEdit->setReadOnly(true);
    m_outputFileLineEdit->setValidator(new ZcNotEmptyValidator(m_outputFileLineEdit));
    m_outputFileLineEdit->setFont(normal);
    gridLayout->addWidget(m_outputFileLineEdit, 0, 1);
    m_outputBrowseToolButton = new QToolButton(m_optionsGroupBox);
    m_outputBrowseToolButton->setObjectName(QStringLiteral("outputBrowseToolButton"));
    m_outputBrowseToolButton->setFont(normal);
    gridLayout->addWidget(m_outputBrowseToolButton, 0, 2);
    m_waitForFinishedCheckBox = new QCheckBox(m_optionsGroupBox);
    m_waitForFinishedCheckBox->setObjectName(QStringLiteral("waitForFinishedCheckBox"));
    m_waitForFinishedCheckBox->setFont(normal);
    gridLayout->addWidget(m_waitForFinishedCheckBox, 1, 0);
    verticalLayout->addWidget(m_optionsGroupBox);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    m_testPushButton = bar->addPushButton(QStringLiteral("testPushButton"));
    bar->addStretch(302);
    m_okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    m_cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    ZcDialogButtonBar::setTabChain({m_scriptTextEdit, m_saveOutputCheckBox, m_outputFileLineEdit,
                                    m_outputBrowseToolButton, m_waitForFinishedCheckBox, m_testPushButton,
                                    m_okPushButton, m_cancelPushButton});

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    loadParameters();
}

ZcScriptEditDialog::~ZcScriptEditDialog() = default;

int ZcScriptEditDialog::editTask(ZaTask* task, QWidget* parent)
{
    ZcScriptEditDialog dialog(task, parent);
    return dialog.exec();
}

void ZcScriptEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

void ZcScriptEditDialog::retranslateUi()
{
    setWindowTitle(tr("Script settings"));
    m_optionsGroupBox->setTitle(tr("Options"));
    m_saveOutputCheckBox->setText(tr("Save script output"));
    m_outputBrowseToolButton->setText(QStringLiteral("..."));
    m_waitForFinishedCheckBox->setText(tr("Wait for script finished"));
    m_testPushButton->setText(tr("Test"));
    m_okPushButton->setText(tr("OK"));
    m_cancelPushButton->setText(tr("Cancel"));
}

void ZcScriptEditDialog::loadParameters()
{
    m_highlighter = new ZcBatchSyntaxHighlighter(m_scriptTextEdit->document());
    m_scriptTextEdit->setTabStopDistance(QFontMetricsF(m_scriptTextEdit->font()).horizontalAdvance(QStringLiteral("XX")));
    m_outputFileLineEdit->setEnabled(false);
    m_outputBrowseToolButton->setEnabled(false);
    const QVariant script = m_task->parameter(QStringLiteral("SCRIPT"));
    m_scriptTextEdit->setPlainText(script.isValid() ? script.toString() : ScriptRunner::defaultScript());
    m_saveOutputCheckBox->setChecked(m_task->parameter(QStringLiteral("SAVEOUTPUT")).toBool());
    outputFilePath = m_task->parameter(QStringLiteral("OUTPUTFILE")).toString();
    if (!outputFilePath.isEmpty())
        m_outputFileLineEdit->setText(QFileInfo(outputFilePath).fileName());
    m_waitForFinishedCheckBox->setChecked(m_task->parameter(QStringLiteral("WAITFINISHED")).toBool());
}

void ZcScriptEditDialog::storeParameters()
{
    m_task->setParameter(QStringLiteral("SCRIPT"), m_scriptTextEdit->toPlainText());
    m_task->setParameter(QStringLiteral("SAVEOUTPUT"), m_saveOutputCheckBox->isChecked());
    m_task->setParameter(QStringLiteral("OUTPUTFILE"), outputFilePath);
    m_task->setParameter(QStringLiteral("WAITFINISHED"), m_waitForFinishedCheckBox->isChecked());
}

void ZcScriptEditDialog::on_saveOutputCheckBox_stateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    m_outputFileLineEdit->setEnabled(enabled);
    m_outputBrowseToolButton->setEnabled(enabled);
    if (!enabled)
        m_outputFileLineEdit->setStyleSheet(QString());
}

void ZcScriptEditDialog::on_outputBrowseToolButton_clicked()
{
    const QString file = m_fileChooser
        ? m_fileChooser()
        : QFileDialog::getSaveFileName(this, tr("Save Output to File"), QDir::homePath(),
                                       tr("Log Files (*.out *.log *.txt)"));
    if (file.isEmpty())
        return;
    outputFilePath = file;
    m_outputFileLineEdit->setText(QFileInfo(file).fileName());
    m_outputFileLineEdit->setStyleSheet(QString());
}

// Output to be saved needs its file: told and marked when it has none.
bool ZcScriptEditDialog::hasOutputFile()
{
    if (isFormAcceptable(this))
        return true;
    ZcNotificationQueue::instance()->post(tr("Wrong output file"),
                                          tr("Please select the file for the script's output to continue."),
                                          QIcon(), QColor(204, 102, 102), false, false);
    return false;
}

void ZcScriptEditDialog::on_testPushButton_clicked()
{
    if (!hasOutputFile())
        return;
    storeParameters();
    m_task->execute();
}

void ZcScriptEditDialog::on_okPushButton_clicked()
{
    if (!hasOutputFile())
        return;
    storeParameters();
    accept();
}

void ZcScriptEditDialog::on_cancelPushButton_clicked()
{
    reject();
}
