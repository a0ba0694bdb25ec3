/*
 * Lays out the About box by hand in absolute pixels and keeps its texts current across language
 * changes. setupUi places the picture, a separator line, a white bar holding Close, and the build
 * label over the picture. retranslateUi then sets the texts, and showBuild has to follow it,
 * because retranslation resets the build label to a bare caption.
 */
#include "zcaboutdialog.h"

#include "formhelpers.h"
#include "zcdatafolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>

void ZcAboutDialog::Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ZcAboutDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum fix the dialog at 300 by 370, which the children's absolute
    // geometry relies on.
    dialog->resize(300, 370);
    dialog->setMinimumSize(300, 370);
    dialog->setMaximumSize(300, 370);

    logoLabel = new QLabel(dialog);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setGeometry(QRect(0, 0, 300, 324));
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/Images/About.png")));

    line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(QRect(0, 325, 300, 3));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    // The bar starts at y 327, just below the line at 325, and its 43 pixels reach the dialog's
    // bottom at 370.
    widget->setGeometry(QRect(0, 327, 300, 43));
    fillBackground(widget, Qt::white, Qt::white);

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    horizontalSpacer = new QSpacerItem(196, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    closePushButton = new QPushButton(widget);
    closePushButton->setObjectName(QStringLiteral("closePushButton"));
    closePushButton->setMinimumSize(77, 25);
    closePushButton->setMaximumSize(77, 25);
    horizontalLayout->addWidget(closePushButton);

    buildLabel = new QLabel(dialog);
    buildLabel->setObjectName(QStringLiteral("buildLabel"));
    // Placed by geometry only, inside the picture's area (y 0 to 324), not in any layout.
    buildLabel->setGeometry(QRect(15, 160, 271, 20));
    buildLabel->setAlignment(Qt::AlignCenter);
    // It stands on the dark part of the picture.
    QPalette light = buildLabel->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    buildLabel->setPalette(light);

    retranslateUi(dialog);
    // Connects on_closePushButton_clicked by the button's object name, so renaming the button
    // would leave Close unconnected.
    QMetaObject::connectSlotsByName(dialog);
}

void ZcAboutDialog::Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ZcAboutDialog", "About Quillet..."));
    logoLabel->setText(QString());
    closePushButton->setText(QCoreApplication::translate("ZcAboutDialog", "Close"));
    buildLabel->setText(QCoreApplication::translate("ZcAboutDialog", "Build:"));
}

ZcAboutDialog::ZcAboutDialog(QWidget* parent) : QDialog(parent), ui(new Form)
{
    ui->setupUi(this);
    // Replaces the bare caption from retranslateUi with the caption plus the build number.
    showBuild();
}

ZcAboutDialog::~ZcAboutDialog()
{
    delete ui;
}

QString ZcAboutDialog::buildText() const
{
    return ui->buildLabel->text();
}

void ZcAboutDialog::showBuild()
{
    ui->buildLabel->setText(tr("Build: ") + QString::number(ZcDataFolder::buildNumber));
}

void ZcAboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showBuild();
    }
    QWidget::changeEvent(event);
}

void ZcAboutDialog::on_closePushButton_clicked()
{
    // Close rejects, so exec() returns Rejected.
    reject();
}
