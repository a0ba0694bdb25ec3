// ZcMainWindow: the Clock page. Each control writes its value into the clock's
// display options or skin at once, refreshes the clock's size where the option
// can change it, and saves the main settings document.

#include "zcmainwindow.h"

#include "zccalendaroptions.h"

#include "zcactiongroup.h"
#include "zccustomizecolorsdialog.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The skin's background types.
enum ZeBackgroundType { kSolidBackground = 1, kGradientBackground = 2 };

using Form = Ui::ZcMainWindow;
using Instance = ZcHourpaneSkinInstance;

// Table of the on/off display options, one row each: the settings key, the Clock page check box
// and the menu action (both as pointers to members of the form), the skin instance's getter and
// setter, and whether a change needs the clock's width recomputed. Reflection and underwater
// effect carry false, so toggling them only saves. Rows are wired and shown in this order by
// connectDisplayOptions and connectDisplayBoxes.
const ZcMainWindow::ZsDisplayOption kDisplayOptions[] = {
    {"ShowSeconds", &Form::trayShowSecondsCheckBox, &Form::actionShowSeconds, &Instance::showSeconds,
     &Instance::setShowSeconds, true},
    {"Use12HourFormat", &Form::trayUse12CheckBox, &Form::actionUse12HourFormat, &Instance::use12HourFormat,
     &Instance::setUse12HourFormat, true},
    {"ShowDate", &Form::trayShowDateCheckBox, &Form::actionShowDate, &Instance::showDate, &Instance::setShowDate,
     true},
    {"ShowDayOfWeek", &Form::trayShowDayOfWeekCheckBox, &Form::actionShowDayOfWeek, &Instance::showDayOfWeek,
     &Instance::setShowDayOfWeek, true},
    {"ShowLeadingZero", &Form::trayShowLeadingZeroCheckBox, &Form::actionShowLeadingZero,
     &Instance::showLeadingZero, &Instance::setShowLeadingZero, true},
    {"ShowUpTime", &Form::trayShowUpTimeCheckBox, &Form::actionShowSystemUpTime, &Instance::showUpTime,
     &Instance::setShowUpTime, true},
    {"BlinkingTimeSeparator", &Form::trayBlinkSeparatorCheckBox, &Form::actionBlinkingTimeSeparator,
     &Instance::blinkingTimeSeparator, &Instance::setBlinkingTimeSeparator, true},
    {"DropShadow", &Form::trayDropShadowCheckBox, &Form::actionDropShadow, &Instance::dropShadow,
     &Instance::setDropShadow, true},
    {"ShowReflection", &Form::trayShowReflectionCheckBox, &Form::actionShowReflection, &Instance::showReflection,
     &Instance::setShowReflection, false},
    {"UnderwaterEffect", &Form::trayUnderwaterEffectCheckBox, &Form::actionUnderwaterEffect,
     &Instance::underwaterEffect, &Instance::setUnderwaterEffect, false},
    {"ShowSplitter", &Form::trayShowSplitterCheckBox, &Form::actionShowSplitters, &Instance::showSplitter,
     &Instance::setShowSplitter, true},
};

}

// Linear search by key; nullptr for an unknown key. The pointer returned points into the static
// table, so it stays valid for the life of the program.
const ZcMainWindow::ZsDisplayOption* ZcMainWindow::displayOption(const char* key)
{
    for (const ZsDisplayOption& option : kDisplayOptions) {
        if (qstrcmp(option.key, key) == 0)
            return &option;
    }
    return nullptr;
}

// Common tail of each change. With refresh set, the clock widget recomputes its width, since the
// option can add or remove text. The document is saved unless settings are being loaded, so values
// applied during loading are not written straight back.
void ZcMainWindow::clockOptionChanged(bool refresh)
{
    if (refresh)
        clockWidget->updateSkinWidth();
    if (!settingsLoading)
        saveSettings();
}

// The instance is read first, so only a real change calls the setter, refreshes and saves. Both
// controls are redrawn in every case, so a click that repeats the current value still leaves them
// in step. Example: ShowDate is on and its menu action is unchecked: get gives true, on is false,
// changed is true, the setter runs, action and box show off, the width is recomputed and the
// document saved.
void ZcMainWindow::setDisplayOption(const ZsDisplayOption& option, bool on)
{
    const bool changed = (skinInstance->*option.get)() != on;
    if (changed)
        (skinInstance->*option.set)(on);
    showDisplayOption(option);
    if (changed)
        clockOptionChanged(option.refresh);
}

// Copies the instance's value into the action and, when present, the check box. Signals are
// blocked around each setChecked so triggered and toggled do not fire and loop back into
// setDisplayOption.
void ZcMainWindow::showDisplayOption(const ZsDisplayOption& option)
{
    const bool on = (skinInstance->*option.get)();
    QAction* action = ui->*option.action;
    {
        const QSignalBlocker blocker(action);
        action->setChecked(on);
    }
    QCheckBox* box = ui->*option.box;
    // The box is null while the page form is not built; the actions exist from the start.
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(on);
    // The date format list is usable only while the date is shown.
    if (box == ui->trayShowDateCheckBox)
        ui->trayDateFormatComboBox->setEnabled(on);
}

// Wires each menu action to its row and shows the current value. The lambda captures a pointer
// into the static table, which outlives every connection.
void ZcMainWindow::connectDisplayOptions()
{
    for (const ZsDisplayOption& option : kDisplayOptions) {
        const ZsDisplayOption* entry = &option;
        connect(ui->*option.action, &QAction::triggered, this,
                [this, entry](bool on) { setDisplayOption(*entry, on); });
        showDisplayOption(option);
    }
}

// The same for the page's check boxes, through toggled.
void ZcMainWindow::connectDisplayBoxes()
{
    for (const ZsDisplayOption& option : kDisplayOptions) {
        const ZsDisplayOption* entry = &option;
        connect(ui->*option.box, &QCheckBox::toggled, this, [this, entry](bool on) { setDisplayOption(*entry, on); });
        showDisplayOption(option);
    }
}

namespace {

// The choice at `index` (the first for an index out of the list) in the skin
// instance and, when there is one, its list box; true when the clock's value changed.
bool applyChoice(ZcHourpaneSkinInstance* instance, const QMap<int, int>& values, int* index,
                 int (ZcHourpaneSkinInstance::*get)() const, void (ZcHourpaneSkinInstance::*set)(int), QComboBox* box)
{
    // An index outside the list falls back to the first entry and is written back through the
    // pointer, so caller and list box use the index actually applied. Example: with three formats,
    // index 5 becomes 0 and the value stored under key 0 is set.
    if (*index < 0 || *index >= values.size())
        *index = 0;
    const int value = values.value(*index);
    // The setter runs in every case; only this comparison decides whether the caller refreshes and
    // saves.
    const bool changed = (instance->*get)() != value;
    (instance->*set)(value);
    if (box) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(*index);
    }
    return changed;
}

}

// A new date format can change the clock's width, hence the refresh before saving.
void ZcMainWindow::setDateFormatIndex(int index)
{
    if (applyChoice(skinInstance, dateFormats, &index, &ZcHourpaneSkinInstance::dateFormat,
                    &ZcHourpaneSkinInstance::setDateFormat, ui->trayDateFormatComboBox))
        clockOptionChanged(true);
}

void ZcMainWindow::setAnimationEffectIndex(int index)
{
    const bool changed = applyChoice(skinInstance, animationEffects, &index, &ZcHourpaneSkinInstance::animationEffect,
                                     &ZcHourpaneSkinInstance::setAnimationEffect, ui->trayAnimationEffectComboBox);
    // The Animation effect menu entry carrying the corrected index as data is checked, so menu and
    // list agree.
    animationEffectsActionGroup->setCheckedByData(index, true);
    if (changed)
        clockOptionChanged(true);
}

void ZcMainWindow::on_trayDateFormatComboBox_currentIndexChanged(int index)
{
    // -1 arrives while the list is emptied; ignoring it keeps the current choice.
    if (index != -1)
        setDateFormatIndex(index);
}

void ZcMainWindow::on_trayAnimationEffectComboBox_currentIndexChanged(int index)
{
    if (index != -1)
        setAnimationEffectIndex(index);
}

void ZcMainWindow::on_customizeColorsPushButton_clicked()
{
    ZcHourpaneSkin* skin = skinInstance->clockSkin();
    // Without a loaded skin there is nothing to edit.
    if (!skin)
        return;
    // The dialog takes the window as parent only while it is shown; opened from the clock's menu
    // with the window hidden, it has none.
    ZcCustomizeColorsDialog dialog(isVisible() ? this : nullptr);
    // Colors the skin does not use are passed as invalid QColor: solid only for a solid
    // background, the gradient pair only for a gradient, the frame color only when the frame type
    // is nonzero, the primary time color only when the skin's font takes any color.
    dialog.setSolidBackgroundColor(skin->backgroundType() == kSolidBackground ? skin->solidColor()
                                                                                              : QColor());
    const bool gradient = skin->backgroundType() == kGradientBackground;
    dialog.setGradientBackgroundColorStart(gradient ? skin->gradientColor1() : QColor());
    dialog.setGradientBackgroundColorEnd(gradient ? skin->gradientColor2() : QColor());
    dialog.setFrameColor(skin->frameType() != 0 ? skin->frameColor() : QColor());
    dialog.setTimePrimaryColor(skin->font() && skin->font()->isAnyColor() ? skin->fontColor() : QColor());
    dialog.setTimeSecondaryColor(skin->smallFontColor());
    dialog.setTimezoneNameColor(skin->timezoneNameColor());
    dialog.setTimezoneTimeColor(skin->timezoneTimeColor());
    dialog.setTimezoneSplitterColor(skin->timezoneSplitterColor());
    dialog.setAddonPrimaryColor(skin->addonPrimaryColor());
    dialog.setAddonSecondaryColor(skin->addonSecondaryColor());
    dialog.setAddonSpecialColor(skin->addonAdditionalColor());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On accept every color is written back to the skin; no width refresh follows, only the save.
    skin->setSolidColor(dialog.solidBackgroundColor());
    skin->setGradientColor1(dialog.gradientBackgroundColorStart());
    skin->setGradientColor2(dialog.gradientBackgroundColorEnd());
    skin->setFrameColor(dialog.frameColor());
    skin->setFontColor(dialog.timePrimaryColor());
    skin->setSmallFontColor(dialog.timeSecondaryColor());
    skin->setTimezoneNameColor(dialog.timezoneNameColor());
    skin->setTimezoneTimeColor(dialog.timezoneTimeColor());
    skin->setTimezoneSplitterColor(dialog.timezoneSplitterColor());
    skin->setAddonPrimaryColor(dialog.addonPrimaryColor());
    skin->setAddonSecondaryColor(dialog.addonSecondaryColor());
    skin->setAddonAdditionalColor(dialog.addonSpecialColor());
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_traySkinsWidget_currentSkinChanged(const QString& name)
{
    // setChecked on the menu entry does not emit triggered, so onSkinsActionGroupTriggered does
    // not run again for this choice.
    if (QAction* action = skinActions.value(name))
        action->setChecked(true);
    clockWidget->setSkin(name);
    // The calendar's add-on slots are made anew with the new skin's fonts.
    calendarOptions->refreshSlots();
    if (!settingsLoading)
        saveSettings();
}
