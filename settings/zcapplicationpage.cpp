/*
 * Shows and edits the application options, the language choice and the calendar's three add-on
 * slots. build() makes the form, fills every control from its holder, then connects both ways:
 * control signals write to the holders, and holder signals redraw the controls under
 * QSignalBlocker so the redraw never writes back. Each slot's label, check box, combo box and
 * Customize button are kept together in m_slots, indexed by slot.
 */
#include "zcapplicationpage.h"

#include "zcapplicationoptions.h"
#include "zcapplicationpageform.h"
#include "zclanguages.h"
#include "zclazyiconengine.h"
#include "zihourpaneaddon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

ZcApplicationPage::ZcApplicationPage(ZcApplicationOptions* options, ZcLanguages* languages,
                                     ZcCalendarOptions* calendarOptions, QObject* parent)
    : ZaSettingsPage(parent),
      ui(new Ui::ZcApplicationPage),
      m_options(options),
      m_languages(languages),
      m_calendarOptions(calendarOptions)
{
}

ZcApplicationPage::~ZcApplicationPage()
{
    delete ui;
}

QIcon ZcApplicationPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/SettingsIcon_48.png"));
}

QString ZcApplicationPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Application");
}

QWidget* ZcApplicationPage::build()
{
    ui->setupUi();
    // The slot rows have to be filled before bindCalendarOptions, which reaches every slot's
    // controls through m_slots.
    m_slots[ZcCalendarOptions::TopSlot] = {ui->showTopAddonLabel, ui->showTopAddonCheckBox, ui->topAddonComboBox,
                                           ui->topAddonCustomizePushButton};
    m_slots[ZcCalendarOptions::MiddleSlot] = {ui->showMiddleAddonLabel, ui->showMiddleAddonCheckBox,
                                              ui->middleAddonComboBox, ui->middleAddonCustomizePushButton};
    m_slots[ZcCalendarOptions::BottomSlot] = {ui->showBottomAddonLabel, ui->showBottomAddonCheckBox,
                                              ui->bottomAddonComboBox, ui->bottomAddonCustomizePushButton};
    showOptions();
    showLanguages();
    connect(ui->launchOnStartupCheckBox, &QCheckBox::toggled, m_options, &ZcApplicationOptions::setLaunchOnStartup);
    connect(ui->checkUpdatesDailyCheckBox, &QCheckBox::toggled, m_options,
            &ZcApplicationOptions::setCheckUpdatesDaily);
    connect(m_options, &ZcApplicationOptions::launchOnStartupChanged, this, &ZcApplicationPage::showOptions);
    connect(m_options, &ZcApplicationOptions::checkUpdatesDailyChanged, this, &ZcApplicationPage::showOptions);
    connect(ui->languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcApplicationPage::on_languageComboBox_currentIndexChanged);
    connect(m_languages, &ZcLanguages::currentIndexChanged, this, &ZcApplicationPage::showLanguages);
    bindCalendarOptions();
    return ui->applicationTab;
}

void ZcApplicationPage::retranslate()
{
    ui->retranslateUi();
}

void ZcApplicationPage::showOptions()
{
    const QSignalBlocker launchBox(ui->launchOnStartupCheckBox);
    const QSignalBlocker updatesBox(ui->checkUpdatesDailyCheckBox);
    // The blockers stop these setChecked calls from toggling back into the options.
    ui->launchOnStartupCheckBox->setChecked(m_options->launchesOnStartup());
    ui->checkUpdatesDailyCheckBox->setChecked(m_options->checksUpdatesDaily());
}

void ZcApplicationPage::showLanguages()
{
    QComboBox* box = ui->languageComboBox;
    const QSignalBlocker blocker(box);
    // The list is refilled only when the count differs, so a language change reselects without
    // rebuilding; with no languages the box shows no selection.
    if (box->count() != m_languages->count()) {
        box->clear();
        for (int i = 0; i < m_languages->count(); ++i)
            box->addItem(m_languages->name(i));
    }
    box->setCurrentIndex(m_languages->count() == 0 ? -1 : m_languages->currentIndex());
}

void ZcApplicationPage::on_languageComboBox_currentIndexChanged(int index)
{
    // An index of -1 means no selection and is not passed on.
    if (index != -1)
        m_languages->setCurrentIndex(index);
}

void ZcApplicationPage::bindCalendarOptions()
{
    ZcCalendarOptions* options = m_calendarOptions;
    for (const ZcCalendarOptions::ZeSlot slot : ZcCalendarOptions::allSlots()) {
        const ZsSlotRow& row = m_slots[slot];
        {
            const QSignalBlocker blocker(row.box);
            // Each item carries its add-on's pointer as void* user data, which showSlot compares
            // and onSlotIndexChanged reads back.
            for (ZiHourpaneAddon* addon : options->addons())
                row.box->addItem(addon->name(), QVariant::fromValue(static_cast<void*>(addon)));
        }
        // A slot with no add-ons to choose has its label and check box disabled; Customize starts
        // disabled until showSlot finds a shown add-on with settings.
        row.show->setEnabled(row.box->count() > 0);
        row.label->setEnabled(row.box->count() > 0);
        row.customize->setEnabled(false);
        showSlot(slot);
        // Each lambda captures its slot, so one handler serves all three rows.
        connect(row.show, &QCheckBox::stateChanged, this, [this, slot](int state) { onShowChanged(slot, state); });
        connect(row.box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, slot](int index) { onSlotIndexChanged(slot, index); });
    }
    // Width and inversion are set before their handlers are connected, so the initial values are
    // not written back to the options.
    ui->calendarWidthSpinBox->setValue(options->width());
    ui->calendarInvertFontColorCheckBox->setChecked(options->colorsInverted());

    connect(options, &ZcCalendarOptions::widthChanged, this, [this](int width) {
        const QSignalBlocker blocker(ui->calendarWidthSpinBox);
        ui->calendarWidthSpinBox->setValue(width);
    });
    connect(options, &ZcCalendarOptions::colorsInvertedChanged, this, [this](bool inverted) {
        const QSignalBlocker blocker(ui->calendarInvertFontColorCheckBox);
        ui->calendarInvertFontColorCheckBox->setChecked(inverted);
    });
    connect(options, &ZcCalendarOptions::slotChanged, this, &ZcApplicationPage::showSlot);
    // After a refresh, each slot's Customize is judged again from shownAddon, without redrawing
    // the rest of the row.
    connect(options, &ZcCalendarOptions::slotsRefreshed, this, [this] {
        for (const ZcCalendarOptions::ZeSlot slot : ZcCalendarOptions::allSlots())
            enableCustomize(slot);
    });
    connect(ui->calendarWidthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_calendarOptions,
            &ZcCalendarOptions::setWidth);
    connect(ui->calendarInvertFontColorCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { m_calendarOptions->setColorsInverted(state == Qt::Checked); });
}

void ZcApplicationPage::showSlot(ZcCalendarOptions::ZeSlot slot)
{
    const ZsSlotRow& row = m_slots[slot];
    ZiHourpaneAddon* addon = m_calendarOptions->slotAddon(slot);
    const bool shown = m_calendarOptions->isSlotShown(slot);
    int index = -1;
    // Looks for the item whose data is the slot's add-on; with no add-on, or none matching, the
    // index stays -1 and the box shows nothing.
    for (int i = 0; i < row.box->count() && addon; ++i) {
        if (row.box->itemData(i, Qt::UserRole).value<void*>() == addon)
            index = i;
    }
    const QSignalBlocker boxBlocker(row.box);
    const QSignalBlocker showBlocker(row.show);
    row.box->setCurrentIndex(index);
    row.box->setEnabled(shown);
    row.show->setChecked(shown);
    // Customize is enabled only for a shown slot whose add-on has settings; a hidden slot with an
    // add-on keeps its previous Customize state.
    if (!addon)
        row.customize->setEnabled(false);
    else if (shown)
        enableCustomize(slot);
}

void ZcApplicationPage::onShowChanged(ZcCalendarOptions::ZeSlot slot, int state)
{
    m_calendarOptions->setSlotShown(slot, state == Qt::Checked);
}

void ZcApplicationPage::onSlotIndexChanged(ZcCalendarOptions::ZeSlot slot, int index)
{
    const ZsSlotRow& row = m_slots[slot];
    // Disabled first, so it stays off unless the options report a shown add-on for the slot after
    // the change.
    row.customize->setEnabled(false);
    m_calendarOptions->setSlotAddon(
        slot, index == -1 ? nullptr : static_cast<ZiHourpaneAddon*>(row.box->itemData(index, Qt::UserRole).value<void*>()));
    if (m_calendarOptions->shownAddon(slot))
        enableCustomize(slot);
}

void ZcApplicationPage::enableCustomize(ZcCalendarOptions::ZeSlot slot)
{
    ZiHourpaneAddon* addon = m_calendarOptions->shownAddon(slot);
    m_slots[slot].customize->setEnabled(addon && addon->isSettingsExists());
}
