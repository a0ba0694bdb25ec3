/*
 * Builds the colour dialog by hand. It has twelve caption-and-swatch rows, split between a bold
 * Background box (rows up to FrameRow) and a Foreground box, plus OK and Cancel buttons that
 * accept and reject. The widgets live in the private Form, reached through ui, and ZeColorRow
 * values index its caption and swatch arrays directly. Texts are set in retranslateUi, which runs
 * once at setup and again on each language change, and also sets the dialog's fixed size. Callers
 * set and read colours through setColor and color; an invalid colour greys out its row.
 */
#include "zccustomizecolorsdialog.h"

#include "formhelpers.h"
#include "zccolorlabel.h"
#include "zcdialogbuttonbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds one row's object names for its caption and swatch, and its caption text in untranslated
// form.
struct ZsRowNames {
    const char* caption;
    const char* swatch;
    const char* text;
};

// Entry i belongs to the row whose value is i, so the table's order must follow the rows.
// QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated in retranslateUi
// under the same context.
const ZsRowNames kRows[ZcCustomizeColorsDialog::RowCount] = {
    {"solidBackgroundColorLabel", "solidBackgroundColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Solid background color")},
    {"gradientBackgroundColorStartLabel", "gradientBackgroundColorStartViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Gradient background start color")},
    {"gradientBackgroundColorEndLabel", "gradientBackgroundColorEndViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Gradient background end color")},
    {"frameColorLabel", "frameColorViewLabel", QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Frame color")},
    {"timePrimaryColorLabel", "timePrimaryColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Time primary color")},
    {"timeSecondaryColorLabel", "timeSecondaryColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Time secondary color")},
    {"timezoneNameColorLabel", "timezoneNameColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Timezone name color")},
    {"timezoneTimeColorLabel", "timezoneTimeColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Timezone time color")},
    {"timezoneSplitterColorLabel", "timezoneSplitterColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Timezones splitter color")},
    {"addonPrimaryColorLabel", "addonPrimaryColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Addon primary color")},
    {"addonSecondaryColorLabel", "addonSecondaryColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Addon secondary color")},
    {"addonSpecialColorLabel", "addonSpecialColorViewLabel",
     QT_TRANSLATE_NOOP("ZcCustomizeColorsDialog", "Addon special color")},
};

// Makes a horizontal sunken frame used as a separator line; the caller places it in a grid.
QFrame* sunkenLine(QWidget* parent, const char* name)
{
    QFrame* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}

// Holds plain pointers to widgets that are parented to the dialog. Deleting the Form therefore
// leaves the widgets to the dialog's ownership.
struct ZcCustomizeColorsDialog::Form {
    QVBoxLayout* verticalLayout_2;
    QVBoxLayout* verticalLayout;
    QGroupBox* backgroundGroupBox;
    QGridLayout* gridLayout_2;
    QGroupBox* foregroundGroupBox;
    QGridLayout* gridLayout;
    QLabel* captions[RowCount];
    ZcColorLabel* swatches[RowCount];
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

void ZcCustomizeColorsDialog::Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ZcCustomizeColorsDialog"));

    // The outer layout has no margins or spacing. The inner layout gives the boxes a 9-pixel
    // margin, and the button bar goes below it in the outer layout.
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(9, 9, 9, 9);

    // Both fonts start from the dialog's font. Children inherit their box's font, so captions and
    // swatches are set back to normal weight while the box titles stay bold.
    QFont bold = dialog->font();
    bold.setWeight(QFont::Bold);
    QFont normal = dialog->font();
    normal.setWeight(QFont::Normal);

    backgroundGroupBox = new QGroupBox(dialog);
    backgroundGroupBox->setObjectName(QStringLiteral("backgroundGroupBox"));
    foregroundGroupBox = new QGroupBox(dialog);
    foregroundGroupBox->setObjectName(QStringLiteral("foregroundGroupBox"));
    // Each grid is created with its box as parent, which makes it that box's layout. The loop
    // below relies on box->layout() returning it.
    gridLayout_2 = new QGridLayout(backgroundGroupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout = new QGridLayout(foregroundGroupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    for (QGroupBox* box : {backgroundGroupBox, foregroundGroupBox}) {
        box->setFlat(true);
        box->setFont(bold);
        box->layout()->setSpacing(6);
        box->layout()->setContentsMargins(11, 11, 11, 11);
    }

    // Grid rows of each colour row; the foreground box has lines at rows 2 and 6.
    const int gridRows[RowCount] = {0, 1, 2, 3, 0, 1, 3, 4, 5, 7, 8, 9};
    // For example, row 4, the time primary colour, goes to row 0 of the foreground grid, and row 9
    // to grid row 7, below the line at 6.
    for (int row = 0; row < RowCount; ++row) {
        QGroupBox* box = row <= FrameRow ? backgroundGroupBox : foregroundGroupBox;
        QGridLayout* grid = row <= FrameRow ? gridLayout_2 : gridLayout;
        captions[row] = new QLabel(box);
        captions[row]->setObjectName(QString::fromLatin1(kRows[row].caption));
        captions[row]->setFont(normal);
        swatches[row] = new ZcColorLabel(box);
        swatches[row]->setObjectName(QString::fromLatin1(kRows[row].swatch));
        swatches[row]->setFont(normal);
        // Swatches are fixed at 16 by 16 pixels and show colour only.
        swatches[row]->setMinimumSize(16, 16);
        swatches[row]->setMaximumSize(16, 16);
        swatches[row]->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(captions[row], gridRows[row], 0);
        grid->addWidget(swatches[row], gridRows[row], 1);
    }
    // Each line spans both columns.
    gridLayout->addWidget(sunkenLine(foregroundGroupBox, "line_2"), 2, 0, 1, 2);
    gridLayout->addWidget(sunkenLine(foregroundGroupBox, "line_3"), 6, 0, 1, 2);
    verticalLayout->addWidget(backgroundGroupBox);
    verticalLayout->addWidget(foregroundGroupBox);
    verticalLayout_2->addLayout(verticalLayout, 1);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(dialog, verticalLayout_2);
    bar->addStretch(67);
    // These object names must stay as they are, because connectSlotsByName links them to
    // on_okPushButton_clicked and on_cancelPushButton_clicked.
    okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));

    // retranslateUi writes to every widget, so it must run only after all of them exist.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void ZcCustomizeColorsDialog::Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ZcCustomizeColorsDialog", "Customize colors"));
    backgroundGroupBox->setTitle(QCoreApplication::translate("ZcCustomizeColorsDialog", "Background"));
    foregroundGroupBox->setTitle(QCoreApplication::translate("ZcCustomizeColorsDialog", "Foreground"));
    for (int row = 0; row < RowCount; ++row) {
        // kRows holds the source texts, which translate looks up under the context they were
        // marked with.
        captions[row]->setText(QCoreApplication::translate("ZcCustomizeColorsDialog", kRows[row].text));
        swatches[row]->setText(QString());
    }
    okPushButton->setText(QCoreApplication::translate("ZcCustomizeColorsDialog", "OK"));
    cancelPushButton->setText(QCoreApplication::translate("ZcCustomizeColorsDialog", "Cancel"));
    // The size is set here rather than in setupUi, so it is set again after each language change.
    setFittingFixedSize(dialog, QSize(280, 402));
}

// setupUi runs with this dialog as the parent of every widget, and it must run before any method
// reads ui.
ZcCustomizeColorsDialog::ZcCustomizeColorsDialog(QWidget* parent) : QDialog(parent), ui(new Form)
{
    ui->setupUi(this);
    setWindowIcon(iconFromFiles(QStringLiteral(":/Images/PaletteIcon_16.png"),
                                QStringLiteral(":/Images/PaletteIcon_48.png")));
}

// Only the Form is deleted; its widgets are children of the dialog and are destroyed with it.
ZcCustomizeColorsDialog::~ZcCustomizeColorsDialog()
{
    delete ui;
}

// An invalid colour disables the row's caption and swatch, and a later valid colour does not
// enable them again. The colour goes to the swatch either way.
void ZcCustomizeColorsDialog::setColor(ZeColorRow row, const QColor& color)
{
    if (!color.isValid()) {
        ui->captions[row]->setEnabled(false);
        ui->swatches[row]->setEnabled(false);
    }
    ui->swatches[row]->setColor(color, false);
}

// Reads back from the swatch, so it returns whatever the swatch holds now.
QColor ZcCustomizeColorsDialog::color(ZeColorRow row) const
{
    return ui->swatches[row]->color();
}

// row is used as an array index without a check, so it must be below RowCount; the same holds for
// caption.
ZcColorLabel* ZcCustomizeColorsDialog::swatch(ZeColorRow row) const
{
    return ui->swatches[row];
}

QLabel* ZcCustomizeColorsDialog::caption(ZeColorRow row) const
{
    return ui->captions[row];
}

void ZcCustomizeColorsDialog::changeEvent(QEvent* event)
{
    // The dialog is retranslated before the event goes on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// This slot is found by connectSlotsByName through the button's object name, so renaming either
// one breaks the link.
void ZcCustomizeColorsDialog::on_okPushButton_clicked()
{
    accept();
}

void ZcCustomizeColorsDialog::on_cancelPushButton_clicked()
{
    reject();
}
