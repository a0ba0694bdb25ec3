/*
 * A dialog with a name field and a zone picker for one time-zone entry. Form builds the widgets:
 * the icon, name label and line edit in the top row, the picker and a stretching spacer below, and
 * OK and Cancel on a button bar. The constructor fills the fields from the entry unless its label
 * is empty, sets the texts, then connects the on_ slots by the buttons' object names. OK checks
 * the form and, if it passes, stores the trimmed name and the picker's zone before accepting.
 */
#include "zctimezonesettingsdialog.h"

#include "formhelpers.h"
#include "zcdialogbuttonbar.h"
#include "zcnotemptyvalidator.h"
#include "zcnotificationqueue.h"
#include "zctimezoneselect.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

struct ZcTimezoneSettingsDialog::Form {
    QLabel* label;
    QLabel* timezoneNameLabel;
    QLineEdit* timezoneNameLineEdit;
    ZcTimeZoneSelect* timezoneSelectWidget;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("ZcTimezoneSettingsDialog"));
        QVBoxLayout* verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        QGridLayout* gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(9, 9, 9, 9);

        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedSize(28, 28);
        label->setPixmap(QPixmap(QStringLiteral(":/Images/TitleIcon_28.png")));
        timezoneNameLabel = new QLabel(dialog);
        timezoneNameLabel->setObjectName(QStringLiteral("timezoneNameLabel"));
        timezoneNameLabel->setMinimumWidth(40);
        timezoneNameLineEdit = new QLineEdit(dialog);
        timezoneNameLineEdit->setObjectName(QStringLiteral("timezoneNameLineEdit"));
        timezoneSelectWidget = new ZcTimeZoneSelect(dialog);
        timezoneSelectWidget->setObjectName(QStringLiteral("timezoneSelectWidget"));
        gridLayout->addWidget(label, 0, 0);
        gridLayout->addWidget(timezoneNameLabel, 0, 1);
        gridLayout->addWidget(timezoneNameLineEdit, 0, 2);
        gridLayout->addWidget(timezoneSelectWidget, 1, 0, 1, 3);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 3);
        // Stretch factor 1 gives the grid any spare height in the outer layout.
        verticalLayout->addLayout(gridLayout, 1);

        ZcDialogButtonBar* bar = new ZcDialogButtonBar(dialog, verticalLayout);
        bar->addStretch(40);
        // These object names must match on_okPushButton_clicked and on_cancelPushButton_clicked,
        // because connectSlotsByName finds the slots by name.
        okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
        cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    }
};

ZcTimezoneSettingsDialog::ZcTimezoneSettingsDialog(const QPair<QString, int>& entry, QWidget* parent)
    : QDialog(parent),
      ui(new Form),
      m_entry(entry),
      openedLabel(entry.first)
{
    ui->setupUi(this);
    ui->timezoneNameLineEdit->setValidator(
        new ZcNotEmptyValidator(ui->timezoneNameLineEdit, ZcNotEmptyValidator::OneLine));
    // An empty label is a new entry: the name stays empty and the picker keeps its first item.
    if (!openedLabel.isEmpty()) {
        ui->timezoneNameLineEdit->setText(openedLabel);
        ui->timezoneSelectWidget->setTimeZone(entry.second);
    }
    retranslateUi();
    setWindowIcon(iconFromFiles(QStringLiteral(":/Images/TimezoneIcon_16.png"),
                                QStringLiteral(":/Images/TimezoneIcon_48.png")));
    // Runs after setupUi, so the buttons already exist under their names when the slots are
    // matched.
    QMetaObject::connectSlotsByName(this);
    setFittingFixedSize(this, QSize(380, 280));
}

ZcTimezoneSettingsDialog::~ZcTimezoneSettingsDialog()
{
    delete ui;
}

QLineEdit* ZcTimezoneSettingsDialog::nameLineEdit() const
{
    return ui->timezoneNameLineEdit;
}

ZcTimeZoneSelect* ZcTimezoneSettingsDialog::zoneSelect() const
{
    return ui->timezoneSelectWidget;
}

void ZcTimezoneSettingsDialog::retranslateUi()
{
    if (openedLabel.isEmpty())
        setWindowTitle(tr("Add timezone"));
    else
        setWindowTitle(tr("Timezone settings: \"%1\"").arg(openedLabel));
    ui->timezoneNameLabel->setText(tr("Name"));
    ui->okPushButton->setText(tr("OK"));
    ui->cancelPushButton->setText(tr("Cancel"));
}

void ZcTimezoneSettingsDialog::changeEvent(QEvent* event)
{
    // A language change is handled here and not passed on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

void ZcTimezoneSettingsDialog::on_okPushButton_clicked()
{
    // On failure the dialog stays open and a red notice is posted, so the name can be corrected.
    if (!isFormAcceptable(this)) {
        ZcNotificationQueue::instance()->post(tr("Wrong timezone name"),
                                              tr("You specify wrong name for timezone. Select another one."), QIcon(),
                                              QColor(204, 102, 102, 255), false, false);
        return;
    }
    // Trimmed, so spaces around the name are not stored.
    m_entry.first = ui->timezoneNameLineEdit->text().trimmed();
    m_entry.second = ui->timezoneSelectWidget->timeZone();
    accept();
}

void ZcTimezoneSettingsDialog::on_cancelPushButton_clicked()
{
    reject();
}
