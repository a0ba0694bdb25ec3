#include "zcprogrameditdialog.h"

#include "formhelpers.h"
#include "zatask.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ZcProgramEditDialog::ZcProgramEditDialog(ZaTask* task, QWidget* parent)
    : QDialog(parent)
    , m_task(task)
{
    setObjectName(QStringLiteral("ZcProgramEditDialog"));
    setWindowModality(Qt::WindowModal);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/ExecuteProgram.png")));

    QVBoxLayout* verticalLayout2 = ZcDialogButtonBar::addFormLayout(this, 9);
    QHBoxLayout* horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setSpacing(6);

    QFont normal = font();
    normal.setBold(false);
    QFont bold = font();
    bold.setBold(true);

    m_fileNameLabel = new QLabel(this);
    m_fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_fileNameLabel->setFont(normal);
    horizontalLayout2->addWidget(m_fileNameLabel);
    m_fileNameLineEdit = new QLineEdit(this);
    m_fileNameLineEdit->setObjectName(QStringLiteral("fileNameLineEdit"));
    m_fileNameLineEdit->setReadOnly(true);
    m_fileNameLineEdit->setFont(normal);
    horizontalLayout2->addWidget(m_fileNameLineEdit);
    m_fileBrowseToolButton = new QToolButton(this);
    m_fileBrowseToolButton->setObjectName(QStringLiteral("fileBrowseToolButton"));
    m_fileBrowseToolButton->setFont(normal);
    horizontalLayout2->addWidget(m_fileBrowseToolButton);
    verticalLayout2->addLayout(horizontalLayout2);

    m_groupBox2 = new QGroupBox(this);
    m_groupBox2->setObjectName(QStringLiteral("groupBox_2"));
    m_groupBox2->setFont(bold);
    m_groupBox2->setFlat(true);
    QGridLayout* gridLayout = new QGridLayout(m_groupBox2);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    m_parametersLabel = new QLabel(m_groupBox2);
    m_parametersLabel->setObjectName(QStringLiteral("parametersLabel"));
    m_parametersLabel->setFont(normal);
    gridLayout->addWidget(m_parametersLabel, 0, 0);
    m_parametersLineEdit = new QLineEdit(m_groupBox2);
    m_parametersLineEdit->setObjectName(QStringLiteral("parametersLineEdit"));
    m_parametersLineEdit->setFont(normal);
    gridLayout->addWidget(m_parametersLineEdit, 0, 1, 1, 2);
    m_windowStyleLabel = new QLabel(m_groupBox2);
    m_windowStyleLabel->setObjectName(QStringLiteral("windowStyleLabel"));
    m_windowStyleLabel->setFont(normal);
    gridLayout->addWidget(m_windowStyleLabel, 1, 0);
    m_windowStyleComboBox = new QComboBox(m_groupBox2);
    m_windowStyleComboBox->setObjectName(QStringLiteral("windowStyleComboBox"));
    m_windowStyleComboBox->setFont(normal);
    gridLayout->addWidget(m_windowStyleComboBox, 1, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    verticalLayout2->addWidget(m_groupBox2);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    m_testPushButton = bar->addPushButton(QStringLiteral("testPushButton"));
    bar->addStretch(217);
    m_okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    m_cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    ZcDialogButtonBar::setTabChain({m_fileNameLineEdit, m_fileBrowseToolButton, m_parametersLineEdit,
                                    m_windowStyleComboBox, m_testPushButton, m_okPushButton, m_cancelPushButton});

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    loadParameters();
    setFittingFixedSize(this, QSize(400, 180));
}

ZcProgramEditDialog::~ZcProgramEditDialog() = default;

int ZcProgramEditDialog::editTask(ZaTask* task, QWidget* parent)
{
    ZcProgramEditDialog dialog(task, parent);
    return dialog.exec();
}

void ZcProgramEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

void ZcProgramEditDialog::retranslateUi()
{
    setWindowTitle(tr("Application (document) settings"));
    m_fileNameLabel->setText(tr("File name"));
    m_fileBrowseToolButton->setText(QStringLiteral("..."));
    m_groupBox2->setTitle(tr("Execute options"));
    m_parametersLabel->setText(tr("Parameters"));
    m_windowStyleLabel->setText(tr("Window style"));
    const int row = m_windowStyleComboBox->currentIndex();
    m_windowStyleComboBox->clear();
    m_windowStyleComboBox->addItems({tr("Normal"), tr("Maximized"), tr("Minimized")});
    m_windowStyleComboBox->setCurrentIndex(qMax(row, 0));
    m_testPushButton->setText(tr("Test"));
    m_okPushButton->setText(tr("OK"));
    m_cancelPushButton->setText(tr("Cancel"));
}

void ZcProgramEditDialog::loadParameters()
{
    executablePath = m_task->parameter(QStringLiteral("EXECUTABLE")).toString();
    m_fileNameLineEdit->setText(QFileInfo(executablePath).fileName());
    m_parametersLineEdit->setText(m_task->parameter(QStringLiteral("PARAMETERS")).toString());
    m_windowStyleComboBox->setCurrentIndex(m_task->parameter(QStringLiteral("WINDOWSTYLE")).toInt());
}

void ZcProgramEditDialog::storeParameters()
{
    m_task->setParameter(QStringLiteral("EXECUTABLE"), executablePath);
    m_task->setParameter(QStringLiteral("PARAMETERS"), m_parametersLineEdit->text());
    m_task->setParameter(QStringLiteral("WINDOWSTYLE"), m_windowStyleComboBox->currentIndex());
}

void ZcProgramEditDialog::on_fileBrowseToolButton_clicked()
{
    const QString file = m_fileChooser ? m_fileChooser()
                                       : QFileDialog::getOpenFileName(this, tr("Select File to Open"),
                                                                      QDir::homePath(), tr("All Files (*)"));
    if (file.isEmpty())
        return;
    executablePath = file;
    m_fileNameLineEdit->setText(QFileInfo(file).fileName());
}

void ZcProgramEditDialog::on_testPushButton_clicked()
{
    storeParameters();
    m_task->execute();
}

void ZcProgramEditDialog::on_okPushButton_clicked()
{
    storeParameters();
    accept();
}

void ZcProgramEditDialog::on_cancelPushButton_clicked()
{
    reject();
}
