/*
 * Builds the message or popup settings form in code, loads it from the task's parameter map, and
 * on OK writes a new map back. Construction lays out the widgets, names them for
 * connectSlotsByName, then calls fillForm, which also fills the avatar menu from the program's
 * Avatars folder. Each menu action holds a file path; triggering one shows the picture and records
 * it as the pick. Popup mode shows the colour and hide options; message mode hides them and uses a
 * shorter fixed height.
 */
#include "zcmessageeditdialog.h"

#include "formhelpers.h"
#include "programfolder.h"
#include "taskpicture.h"
#include "zatask.h"
#include "zccolorlabel.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"
#include "zconelinevalidator.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ZcMessageEditDialog::ZcMessageEditDialog(ZaTask* task, bool popupMode, QWidget* parent)
    : QDialog(parent)
    , m_task(task)
    , m_popupMode(popupMode)
{
    setObjectName(QStringLiteral("ZcMessageEditDialog"));
    setWindowModality(Qt::WindowModal);
    resize(400, 350);

    QVBoxLayout* inner = ZcDialogButtonBar::addFormLayout(this, 9);
    QGridLayout* grid = new QGridLayout();
    grid->setSpacing(6);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setMinimumWidth(40);
    grid->addWidget(m_titleLabel, 0, 0);
    m_titleLineEdit = new QLineEdit(this);
    m_titleLineEdit->setObjectName(QStringLiteral("titleLineEdit"));
    m_titleLineEdit->setValidator(new ZcOneLineValidator(m_titleLineEdit));
    grid->addWidget(m_titleLineEdit, 0, 1);
    m_avatarToolButton = new QToolButton(this);
    m_avatarToolButton->setObjectName(QStringLiteral("avatarToolButton"));
    m_avatarToolButton->setMinimumSize(50, 22);
    // The arrow part opens the avatar menu, which fillForm attaches.
    m_avatarToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_avatarToolButton->setArrowType(Qt::NoArrow);
    grid->addWidget(m_avatarToolButton, 0, 2);
    m_avatarLabel = new QLabel(this);
    m_avatarLabel->setObjectName(QStringLiteral("avatarLabel"));
    m_avatarLabel->setFixedSize(50, 50);
    m_avatarLabel->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_avatarLabel, 1, 2);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    grid->addWidget(m_messageLabel, 2, 0);
    m_plainTextEdit = new QPlainTextEdit(this);
    m_plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    grid->addWidget(m_plainTextEdit, 3, 0, 1, 3);

    m_optionsGroupBox = new QGroupBox(this);
    m_optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    m_optionsGroupBox->setFlat(true);
    QGridLayout* options = new QGridLayout(m_optionsGroupBox);
    options->setSpacing(6);
    options->setContentsMargins(11, 11, 11, 11);
    m_popupColorLabel = new QLabel(m_optionsGroupBox);
    m_popupColorLabel->setObjectName(QStringLiteral("popupColorLabel"));
    m_popupColorLabel->setMinimumWidth(80);
    options->addWidget(m_popupColorLabel, 0, 0);
    m_popupColorViewLabel = new ZcColorLabel(m_optionsGroupBox);
    m_popupColorViewLabel->setObjectName(QStringLiteral("popupColorViewLabel"));
    m_popupColorViewLabel->setFixedSize(16, 16);
    m_popupColorViewLabel->setFrameShape(QFrame::StyledPanel);
    options->addWidget(m_popupColorViewLabel, 0, 1);
    options->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_hideAfterMoveCheckBox = new QCheckBox(m_optionsGroupBox);
    m_hideAfterMoveCheckBox->setObjectName(QStringLiteral("hideAfterMoveCheckBox"));
    options->addWidget(m_hideAfterMoveCheckBox, 1, 0, 1, 3);
    m_hideAfterClickCheckBox = new QCheckBox(m_optionsGroupBox);
    m_hideAfterClickCheckBox->setObjectName(QStringLiteral("hideAfterClickCheckBox"));
    options->addWidget(m_hideAfterClickCheckBox, 2, 0, 1, 3);
    grid->addWidget(m_optionsGroupBox, 4, 0, 1, 3);

    inner->addLayout(grid);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    bar->addStretch(40);
    m_okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    m_cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));
    ZcDialogButtonBar::setTabChain({m_titleLineEdit, m_avatarToolButton, m_plainTextEdit, m_hideAfterMoveCheckBox,
                                    m_hideAfterClickCheckBox, m_okPushButton, m_cancelPushButton});

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    // Texts and slot connections come first, since fillForm's avatar actions may fire at once.
    fillForm();
}

ZcMessageEditDialog::~ZcMessageEditDialog() = default;

int ZcMessageEditDialog::editTask(ZaTask* task, bool popupMode, QWidget* parent)
{
    ZcMessageEditDialog dialog(task, popupMode, parent);
    // Returns exec's result: 1 after accept, 0 after reject or close.
    return dialog.exec();
}

void ZcMessageEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

void ZcMessageEditDialog::retranslateUi()
{
    setWindowTitle(m_popupMode ? tr("Popup settings") : tr("Message settings"));
    m_titleLabel->setText(tr("Title"));
    m_avatarToolButton->setText(tr("Avatar"));
    m_messageLabel->setText(tr("Message:"));
    m_optionsGroupBox->setTitle(tr("Options"));
    m_popupColorLabel->setText(tr("Popup color"));
    m_hideAfterMoveCheckBox->setText(tr("Hide after mouse move"));
    m_hideAfterClickCheckBox->setText(tr("Hide after mouse click"));
    m_okPushButton->setText(tr("OK"));
    m_cancelPushButton->setText(tr("Cancel"));
}

void ZcMessageEditDialog::fillForm()
{
    const QMap<QString, QVariant> parameters = m_task->parameters();
    const QVariant avatarValue = parameters.value(QStringLiteral("AVATAR"));
    // A stored avatar that is not a string counts as none, which selects the file named default.
    const QString storedAvatar = avatarValue.userType() == QMetaType::QString ? avatarValue.toString() : QString();

    QMenu* menu = new QMenu(m_avatarToolButton);
    const QDir avatars(ProgramFolder::filePath(QStringLiteral("Avatars")));
    // Only files with these image suffixes, sorted by name ignoring case.
    const QFileInfoList files =
        avatars.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.gif")},
                              QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        // The full path goes into the action's data for onAvatarActionTriggered.
        QAction* action = menu->addAction(QIcon(taskPicture(path)), file.baseName());
        action->setData(path);
        connect(action, &QAction::triggered, this, &ZcMessageEditDialog::onAvatarActionTriggered);
        // Triggering here shows the stored avatar or, with none stored, a file whose base name is
        // "default" in any case; with both default.png and default.jpg the later in name order
        // wins. A stored path no longer in the folder picks nothing, leaving pickedAvatar empty.
        if ((storedAvatar.isEmpty() && file.baseName().toLower() == QLatin1String("default"))
            || storedAvatar == path)
            action->trigger();
    }
    m_avatarToolButton->setMenu(menu);

    // A missing key gives the default text; a key present but empty keeps the empty title.
    m_titleLineEdit->setText(parameters.contains(QStringLiteral("TITLE"))
                                 ? parameters.value(QStringLiteral("TITLE")).toString()
                                 : tr("Alarm!"));
    m_plainTextEdit->setPlainText(parameters.contains(QStringLiteral("MESSAGE"))
                                      ? parameters.value(QStringLiteral("MESSAGE")).toString()
                                      : tr("Don't forget about..."));

    if (m_popupMode) {
        setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/PopupBox.png")));
        const QVariant color = parameters.value(QStringLiteral("COLOR"));
        // Without a stored colour the popup colour is RGB 0, 153, 102.
        m_popupColorViewLabel->setColor(color.isValid() ? color.value<QColor>() : QColor(0, 153, 102), false);
        m_hideAfterMoveCheckBox->setChecked(parameters.value(QStringLiteral("HIDEMOVE")).toBool());
        m_hideAfterClickCheckBox->setChecked(parameters.value(QStringLiteral("HIDECLICK")).toBool());
    } else {
        setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/MessageBox.png")));
        // Message mode only hides the options; their widgets still exist and are still read on OK.
        m_optionsGroupBox->hide();
    }
    // Height 350 for popups and 300 for messages, whose options are hidden.
    setFittingFixedSize(this, QSize(400, m_popupMode ? 350 : 300));
}

void ZcMessageEditDialog::onAvatarActionTriggered()
{
    // sender() is the action both for menu clicks and for trigger() in fillForm.
    const QAction* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    // A file removed since the menu was built is ignored, keeping the earlier picture and pick.
    if (!QFileInfo(path).isFile())
        return;
    m_avatarLabel->setPixmap(taskPicture(path));
    m_pickedAvatar = path;
}

void ZcMessageEditDialog::on_okPushButton_clicked()
{
    // A fresh map with all six keys whatever the mode; in message mode colour and hide values come
    // from the hidden widgets.
    QMap<QString, QVariant> parameters;
    parameters.insert(QStringLiteral("TITLE"), m_titleLineEdit->text());
    parameters.insert(QStringLiteral("MESSAGE"), m_plainTextEdit->toPlainText());
    // The picked path, empty when nothing was picked.
    parameters.insert(QStringLiteral("AVATAR"), m_pickedAvatar);
    parameters.insert(QStringLiteral("COLOR"), m_popupColorViewLabel->color());
    parameters.insert(QStringLiteral("HIDEMOVE"), m_hideAfterMoveCheckBox->isChecked());
    parameters.insert(QStringLiteral("HIDECLICK"), m_hideAfterClickCheckBox->isChecked());
    m_task->setParameters(parameters);
    accept();
}

void ZcMessageEditDialog::on_cancelPushButton_clicked()
{
    // Leaves the task's parameters as they were.
    reject();
}
