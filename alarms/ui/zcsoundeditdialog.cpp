#include "zcsoundeditdialog.h"

#include "formhelpers.h"
#include "programfolder.h"
#include "zatask.h"
#include "zcaudiooutput.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"
#include "zcnotemptyvalidator.h"
#include "zcmediaobject.h"
#include "zcnotificationqueue.h"
#include "zcphononsoundplayer.h"
#include "zcvolumeslider.h"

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
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

ZcSoundEditDialog::ZcSoundEditDialog(ZaTask* task, QWidget* parent)
    : QDialog(parent)
    , m_task(task)
    , m_previewOutput(new ZcAudioOutput(this))
    , m_previewMedia(new ZcMediaObject(m_previewOutput, this))
{
    setObjectName(QStringLiteral("ZcSoundEditDialog"));
    setWindowModality(Qt::WindowModal);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/PlaySound.png")));

    QVBoxLayout* inner = ZcDialogButtonBar::addFormLayout(this, 6);
    QGridLayout* grid = new QGridLayout();
    grid->setSpacing(6);

    m_systemBeepRadioButton = new QRadioButton(this);
    m_systemBeepRadioButton->setObjectName(QStringLiteral("systemBeepRadioButton"));
    m_systemBeepRadioButton->setChecked(true);
    grid->addWidget(m_systemBeepRadioButton, 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_predefinedSoundRadioButton = new QRadioButton(this);
    m_predefinedSoundRadioButton->setObjectName(QStringLiteral("predefinedSoundRadioButton"));
    grid->addWidget(m_predefinedSoundRadioButton, 1, 1);
    m_soundComboBox = new QComboBox(this);
    m_soundComboBox->setObjectName(QStringLiteral("soundComboBox"));
    grid->addWidget(m_soundComboBox, 1, 2, 1, 2);
    m_customSoundRadioButton = new QRadioButton(this);
    m_customSoundRadioButton->setObjectName(QStringLiteral("customSoundRadioButton"));
    grid->addWidget(m_customSoundRadioButton, 2, 1);
    m_soundLineEdit = new QLineEdit(this);
    m_soundLineEdit->setObjectName(QStringLiteral("soundLineEdit"));
    m_soundLineEdit->setReadOnly(true);
    grid->addWidget(m_soundLineEdit, 2, 2);
    m_soundToolButton = new QToolButton(this);
    m_soundToolButton->setObjectName(QStringLiteral("soundToolButton"));
    grid->addWidget(m_soundToolButton, 2, 3);

    m_optionsGroupBox = new QGroupBox(this);
    m_optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    m_optionsGroupBox->setFlat(true);
    QFont bold = m_optionsGroupBox->font();
    bold.setBold(true);
    m_optionsGroupBox->setFont(bold);
    QGridLayout* options = new QGridLayout(m_optionsGroupBox);
    options->setSpacing(6);
    options->setContentsMargins(11, 11, 11, 11);
    QFont normal = bold;
    normal.setBold(false);
    m_label = new QLabel(m_optionsGroupBox);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setFont(normal);
    options->addWidget(m_label, 0, 0);
    m_loopSoundSpinBox = new QSpinBox(m_optionsGroupBox);
    m_loopSoundSpinBox->setObjectName(QStringLiteral("loopSoundSpinBox"));
    m_loopSoundSpinBox->setRange(1, 10000);
    m_loopSoundSpinBox->setFont(normal);
    options->addWidget(m_loopSoundSpinBox, 0, 1);
    m_label2 = new QLabel(m_optionsGroupBox);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setFont(normal);
    options->addWidget(m_label2, 0, 2);
    options->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_volumeSlider = new ZcVolumeSlider(m_optionsGroupBox);
    m_volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    options->addWidget(m_volumeSlider, 1, 0, 1, 4);
    grid->addWidget(m_optionsGroupBox, 3, 1, 1, 3);

    inner->addLayout(grid);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    m_previewPlayToolButton =
        bar->addIconButton(QStringLiteral("previewPlayToolButton"), QStringLiteral(":/Images/PlayIcon_16.png"));
    m_previewStopToolButton =
        bar->addIconButton(QStringLiteral("previewStopToolButton"), QStringLiteral(":/Images/StopIcon_16.png"));
    bar->addStretch(40);
    m_okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    m_cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    ZcDialogButtonBar::setTabChain({m_systemBeepRadioButton, m_predefinedSoundRadioButton, m_soundComboBox,
                                    m_customSoundRadioButton, m_soundLineEdit, m_soundToolButton, m_loopSoundSpinBox,
                                    m_previewPlayToolButton, m_previewStopToolButton, m_okPushButton,
                                    m_cancelPushButton});

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    fillForm();
    setFittingFixedSize(this, QSize(400, 215));
}

ZcSoundEditDialog::~ZcSoundEditDialog()
{
    m_previewMedia->stop();
}

int ZcSoundEditDialog::editTask(ZaTask* task, QWidget* parent)
{
    ZcSoundEditDialog dialog(task, parent);
    return dialog.exec();
}

void ZcSoundEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

void ZcSoundEditDialog::retranslateUi()
{
    setWindowTitle(tr("Sound settings"));
    m_systemBeepRadioButton->setText(tr("Play the system beep"));
    m_predefinedSoundRadioButton->setText(tr("Play predefined sound"));
    m_customSoundRadioButton->setText(tr("Play custom music or sound"));
    m_soundToolButton->setText(QStringLiteral("..."));
    m_optionsGroupBox->setTitle(tr("Options"));
    m_label->setText(tr("Loop sound"));
    m_label2->setText(tr("times"));
    m_okPushButton->setText(tr("OK"));
    m_cancelPushButton->setText(tr("Cancel"));
}

void ZcSoundEditDialog::fillForm()
{
    m_volumeSlider->setAudioOutput(m_previewOutput);
    connect(m_previewMedia, &ZcMediaObject::finished, this, &ZcSoundEditDialog::onPreviewPlayFinished);
    connect(m_previewMedia, &ZcMediaObject::stateChanged, this, [this](ZeSoundState state) {
        if (state == ZeSoundState::Playing)
            m_previewStartTimer.stop();
        else if (state == ZeSoundState::Error && m_previewStartTimer.isActive())
            previewFailed(false);
    });
    // A read that keeps answering is waited for; the play then has its time.
    connect(m_previewMedia, &ZcMediaObject::readEnded, this, [this] {
        if (m_previewStartTimer.isActive())
            m_previewStartTimer.start();
    });
    m_previewStartTimer.setSingleShot(true);
    m_previewStartTimer.setInterval(ZcPhononSoundPlayer::kStartTimeoutMs);
    connect(&m_previewStartTimer, &QTimer::timeout, this, [this] {
        if (m_previewMedia->isReading())
            m_previewStartTimer.start();
        else
            previewFailed(true);
    });

    on_systemBeepRadioButton_toggled(true);
    on_predefinedSoundRadioButton_toggled(false);
    on_customSoundRadioButton_toggled(false);

    m_soundLineEdit->setValidator(new ZcNotEmptyValidator(m_soundLineEdit));

    const QMap<QString, QVariant> parameters = m_task->parameters();
    const QString type = parameters.value(QStringLiteral("TYPE"), QStringLiteral("beep")).toString();
    if (type == QLatin1String("predefined"))
        m_predefinedSoundRadioButton->setChecked(true);
    else if (type == QLatin1String("custom"))
        m_customSoundRadioButton->setChecked(true);
    else
        m_systemBeepRadioButton->setChecked(true);

    const QDir rings(ProgramFolder::filePath(QStringLiteral("Rings")));
    const QFileInfoList files =
        rings.entryInfoList({QStringLiteral("*.mp3"), QStringLiteral("*.wma"), QStringLiteral("*.wav"),
                             QStringLiteral("*.ogg")},
                            QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        m_predefinedRows.insert(file.fileName(), m_soundComboBox->count());
        m_soundComboBox->addItem(file.fileName(), file.absoluteFilePath());
    }
    m_soundComboBox->setCurrentIndex(
        m_predefinedRows.value(parameters.value(QStringLiteral("PREDEFINED")).toString(), 0));

    m_customSound = parameters.value(QStringLiteral("CUSTOM")).toString();
    m_soundLineEdit->setText(QFileInfo(m_customSound).fileName());

    m_loopSoundSpinBox->setValue(parameters.value(QStringLiteral("LOOP"), 1).toInt());

    bool ok = false;
    const qreal volume = parameters.value(QStringLiteral("VOLUME"), 0.8).toDouble(&ok);
    m_previewOutput->setVolume(ok ? qBound(0.0, volume, 1.0) : 0.8);
}

void ZcSoundEditDialog::on_systemBeepRadioButton_toggled(bool checked)
{
    m_previewPlayToolButton->setEnabled(!checked);
    m_previewStopToolButton->setEnabled(false);
    m_optionsGroupBox->setEnabled(!checked);
}

void ZcSoundEditDialog::on_predefinedSoundRadioButton_toggled(bool checked)
{
    m_soundComboBox->setEnabled(checked);
    if (!checked)
        m_soundComboBox->setStyleSheet(QString());
}

void ZcSoundEditDialog::on_customSoundRadioButton_toggled(bool checked)
{
    m_soundLineEdit->setEnabled(checked);
    m_soundToolButton->setEnabled(checked);
    if (!checked)
        m_soundLineEdit->setStyleSheet(QString());
}

void ZcSoundEditDialog::on_soundToolButton_clicked()
{
    const QString file = m_fileChooser
        ? m_fileChooser()
        : QFileDialog::getOpenFileName(this, tr("Select Sound"), QDir::homePath(),
                                       tr("Sound Files (*.mp3 *.wma *.wav *.ogg)"));
    if (file.isEmpty())
        return;
    m_customSound = file;
    m_soundLineEdit->setText(QFileInfo(file).fileName());
}

void ZcSoundEditDialog::on_previewPlayToolButton_clicked()
{
    QString file;
    if (m_predefinedSoundRadioButton->isChecked()) {
        if (m_soundComboBox->currentIndex() < 0)
            return;
        file = m_soundComboBox->currentData().toString();
    } else if (m_customSoundRadioButton->isChecked()) {
        file = m_customSound;
    }
    // The file is looked at by the media object, away from this thread.
    if (file.isEmpty())
        return;
    m_previewFile = file;
    m_previewMedia->setFile(file);
    m_previewStartTimer.start();
    m_previewMedia->play();
    m_previewPlayToolButton->setEnabled(false);
    m_previewStopToolButton->setEnabled(true);
}

void ZcSoundEditDialog::previewFailed(bool timedOut)
{
    const QString reason = ZcPhononSoundPlayer::problemText(m_previewMedia, timedOut);
    m_previewStartTimer.stop();
    m_previewMedia->stop();
    onPreviewPlayFinished();
    ZcNotificationQueue::instance()->post(tr("Can't play sound"),
                                          tr("%1 cannot be played.").arg(QFileInfo(m_previewFile).fileName())
                                              + QLatin1Char('\n') + reason,
                                          QIcon(), QColor(204, 102, 102), false, false);
}

void ZcSoundEditDialog::on_previewStopToolButton_clicked()
{
    m_previewStartTimer.stop();
    m_previewMedia->stop();
    m_previewPlayToolButton->setEnabled(true);
    m_previewStopToolButton->setEnabled(false);
}

void ZcSoundEditDialog::onPreviewPlayFinished()
{
    m_previewPlayToolButton->setEnabled(true);
    m_previewStopToolButton->setEnabled(false);
}

void ZcSoundEditDialog::on_okPushButton_clicked()
{
    if (!isFormAcceptable(this)) {
        ZcNotificationQueue::instance()->post(tr("Wrong sound"), tr("Please select sound to continue."), QIcon(),
                                              QColor(204, 102, 102), false, false);
        return;
    }
    QMap<QString, QVariant> parameters = m_task->parameters();
    QString type = QStringLiteral("beep");
    if (m_predefinedSoundRadioButton->isChecked())
        type = QStringLiteral("predefined");
    else if (m_customSoundRadioButton->isChecked())
        type = QStringLiteral("custom");
    parameters.insert(QStringLiteral("TYPE"), type);
    parameters.insert(QStringLiteral("PREDEFINED"), m_soundComboBox->currentText());
    parameters.insert(QStringLiteral("CUSTOM"), m_customSound);
    parameters.insert(QStringLiteral("LOOP"), QString::number(m_loopSoundSpinBox->value()));
    parameters.insert(QStringLiteral("VOLUME"), QString::number(m_previewOutput->volume(), 'g', 6));
    m_task->setParameters(parameters);
    accept();
}

void ZcSoundEditDialog::on_cancelPushButton_clicked()
{
    reject();
}
