/*
 * Builds and runs a small modal dialog for adding or editing one NTP server, with a server field,
 * a port spin box, and OK and Cancel buttons. Given a non-empty server, it starts from that server
 * and port. Otherwise it starts from port 123 with an "Add" title. OK checks the port first and
 * then the whole form, and only then stores the trimmed server and the port and accepts. While the
 * port text is unacceptable, an event filter on the spin box stops Enter and focus loss from
 * quietly bringing back the last value.
 */
#include "zcntpserversettingsdialog.h"

#include "formhelpers.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"
#include "zcnotemptyvalidator.h"
#include "zcnotificationqueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {
const int kDefaultPort = 123;
const int kHighestPort = 65535;
}

// m_server also chooses the title in retranslateUi, so an empty server means the dialog is adding
// one.
ZcNtpServerSettingsDialog::ZcNtpServerSettingsDialog(const QString& server, int port, QWidget* parent)
    : QDialog(parent), m_server(server), m_port(port)
{
    setObjectName(QStringLiteral("ZcNtpServerSettingsDialog"));
    setWindowModality(Qt::WindowModal);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/NtpIcon_16.png")));

    QVBoxLayout* inner = ZcDialogButtonBar::addFormLayout(this, 9);
    QGridLayout* grid = new QGridLayout();
    grid->setSpacing(6);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedSize(28, 42);
    label->setPixmap(QPixmap(QStringLiteral(":/Images/NtpIcon_28.png")));
    serverLabel = new QLabel(this);
    serverLabel->setObjectName(QStringLiteral("serverLabel"));
    serverLineEdit = new QLineEdit(this);
    serverLineEdit->setObjectName(QStringLiteral("serverLineEdit"));
    // The validator refuses empty text, which the form check at OK relies on.
    serverLineEdit->setValidator(new ZcNotEmptyValidator(serverLineEdit, ZcNotEmptyValidator::OneLine));
    portLabel = new QLabel(this);
    portLabel->setObjectName(QStringLiteral("portLabel"));
    portSpinBox = new QSpinBox(this);
    portSpinBox->setObjectName(QStringLiteral("portSpinBox"));
    // The range starts at 1, so 0 is never an acceptable port.
    portSpinBox->setRange(1, kHighestPort);
    portSpinBox->setValue(kDefaultPort);
    grid->addWidget(label, 0, 0, 2, 1);
    grid->addWidget(serverLabel, 0, 1);
    grid->addWidget(serverLineEdit, 0, 2, 1, 2);
    grid->addWidget(portLabel, 1, 1);
    grid->addWidget(portSpinBox, 1, 2);
    inner->addLayout(grid);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    bar->addStretch(40);
    okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    ZcDialogButtonBar::setTabChain({serverLineEdit, portSpinBox, okPushButton, cancelPushButton});

    // For a new server, the port argument is ignored and 123 stays.
    if (!server.isEmpty()) {
        serverLineEdit->setText(server);
        portSpinBox->setValue(port);
    }
    portSpinBox->installEventFilter(this);
    retranslateUi();
    // This wires the on_okPushButton_clicked and on_cancelPushButton_clicked slots through the
    // object names set above, so those names must stay as they are.
    QMetaObject::connectSlotsByName(this);
    setFittingFixedSize(this, QSize(350, 108));
}

void ZcNtpServerSettingsDialog::retranslateUi()
{
    label->setText(QString());
    serverLabel->setText(tr("Server"));
    portLabel->setText(tr("Port"));
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
    if (m_server.isEmpty())
        setWindowTitle(tr("Add NTP server"));
    else
        setWindowTitle(tr("NTP server settings: ") + m_server);
}

void ZcNtpServerSettingsDialog::changeEvent(QEvent* event)
{
    // A language change redoes every text, including the title. Other changes go to the base
    // class.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

bool ZcNtpServerSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only acts while the spin box holds unacceptable text, such as an empty field.
    if (watched != portSpinBox || portSpinBox->hasAcceptableInput())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter would put the last port back and take it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            portAccepted();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !m_leavingPort) {
        // The field puts its last port back as it loses the focus; what was
        // typed stays shown, to be refused at OK.
        QLineEdit* edit = portSpinBox->findChild<QLineEdit*>();
        const QString typed = edit ? edit->text() : QString();
        // sendEvent brings the same event back into this filter. The flag lets it pass to the spin
        // box's normal focus-out handling instead of looping.
        m_leavingPort = true;
        QCoreApplication::sendEvent(portSpinBox, event);
        m_leavingPort = false;
        // The typed text is put back over the value the spin box restored.
        if (edit && edit->text() != typed)
            edit->setText(typed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the port text is acceptable. Otherwise it posts a notice built from the spin
// box's own range, here 1 to 65535, and returns the focus with the text selected for retyping.
bool ZcNtpServerSettingsDialog::portAccepted()
{
    if (portSpinBox->hasAcceptableInput())
        return true;
    ZcNotificationQueue::instance()->post(tr("Wrong port"),
                                          tr("Please enter a port from %1 to %2.")
                                              .arg(portSpinBox->minimum())
                                              .arg(portSpinBox->maximum()),
                                          QIcon(), QColor(204, 102, 102), false, false);
    portSpinBox->setFocus(Qt::OtherFocusReason);
    portSpinBox->selectAll();
    return false;
}

void ZcNtpServerSettingsDialog::on_okPushButton_clicked()
{
    // The port first: the form's check takes in the port field's text too.
    if (!portAccepted())
        return;
    // Because the port has already passed, a failure here is reported as a wrong server.
    if (!isFormAcceptable(this)) {
        ZcNotificationQueue::instance()->post(tr("Wrong server"), tr("Please enter the server's name or address."),
                                              QIcon(), QColor(204, 102, 102), false, false);
        return;
    }
    // Trimmed so that surrounding spaces are not stored. m_server is changed only on this accepted
    // path.
    m_server = serverLineEdit->text().trimmed();
    m_port = portSpinBox->value();
    accept();
}

void ZcNtpServerSettingsDialog::on_cancelPushButton_clicked()
{
    reject();
}
