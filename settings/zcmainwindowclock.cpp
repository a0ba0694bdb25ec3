// ZcMainWindow: the Clock page. Each control writes its value into the clock's
// display options or skin at once, refreshes the clock's size where the option
// can change it, and saves the main settings document.

#include "zcmainwindow.h"

#include "zcaddonspage.h"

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

namespace {

// The skin's background types.
enum ZeBackgroundType { kSolidBackground = 1, kGradientBackground = 2 };

}

void ZcMainWindow::clockOptionChanged(bool refresh)
{
    if (refresh)
        clockWidget->updateSkinWidth();
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::connectDisplayOptions()
{
    // What a tick changes: the clock's size, or only its picture.
    enum ZeAfterTick { RefreshAndSave, Save };
    struct ZsDisplayOption {
        QCheckBox* Ui::ZcMainWindow::*box;
        void (ZcHourpaneSkinInstance::*set)(bool);
        ZeAfterTick after;
    };
    static const ZsDisplayOption options[] = {
        {&Ui::ZcMainWindow::trayShowSecondsCheckBox, &ZcHourpaneSkinInstance::setShowSeconds, RefreshAndSave},
        {&Ui::ZcMainWindow::trayUse12CheckBox, &ZcHourpaneSkinInstance::setUse12HourFormat, RefreshAndSave},
        {&Ui::ZcMainWindow::trayShowDateCheckBox, &ZcHourpaneSkinInstance::setShowDate, RefreshAndSave},
        {&Ui::ZcMainWindow::trayShowDayOfWeekCheckBox, &ZcHourpaneSkinInstance::setShowDayOfWeek, RefreshAndSave},
        {&Ui::ZcMainWindow::trayShowLeadingZeroCheckBox, &ZcHourpaneSkinInstance::setShowLeadingZero, RefreshAndSave},
        {&Ui::ZcMainWindow::trayShowUpTimeCheckBox, &ZcHourpaneSkinInstance::setShowUpTime, RefreshAndSave},
        {&Ui::ZcMainWindow::trayBlinkSeparatorCheckBox, &ZcHourpaneSkinInstance::setBlinkingTimeSeparator,
         RefreshAndSave},
        {&Ui::ZcMainWindow::trayDropShadowCheckBox, &ZcHourpaneSkinInstance::setDropShadow, RefreshAndSave},
        {&Ui::ZcMainWindow::trayShowReflectionCheckBox, &ZcHourpaneSkinInstance::setShowReflection, Save},
        {&Ui::ZcMainWindow::trayUnderwaterEffectCheckBox, &ZcHourpaneSkinInstance::setUnderwaterEffect, Save},
        {&Ui::ZcMainWindow::trayShowSplitterCheckBox, &ZcHourpaneSkinInstance::setShowSplitter, RefreshAndSave},
    };
    for (const ZsDisplayOption& option : options) {
        QCheckBox* box = ui->*option.box;
        connect(box, &QCheckBox::stateChanged, this, [this, box, &option](int state) {
            const bool ticked = state == Qt::Checked;
            if (box == ui->trayShowDateCheckBox)
                ui->trayDateFormatComboBox->setEnabled(ticked);
            (skinInstance->*option.set)(ticked);
            clockOptionChanged(option.after == RefreshAndSave);
        });
    }
}

void ZcMainWindow::on_trayDateFormatComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    skinInstance->setDateFormat(dateFormats.value(index, 0));
    clockOptionChanged(true);
}

void ZcMainWindow::on_trayAnimationEffectComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    skinInstance->setAnimationEffect(animationEffects.value(index, 0));
    animationEffectsActionGroup->setCheckedByData(index, true);
    clockOptionChanged(true);
}

void ZcMainWindow::on_customizeColorsPushButton_clicked()
{
    ZcHourpaneSkin* skin = skinInstance->clockSkin();
    if (!skin)
        return;
    ZcCustomizeColorsDialog dialog(isVisible() ? this : nullptr);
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
    if (QAction* action = skinActions.value(name))
        action->setChecked(true);
    clockWidget->setSkin(name);
    // The calendar's add-on slots are made anew with the new skin's fonts.
    addonsPage->refreshCalendarSlots();
    if (!settingsLoading)
        saveSettings();
}
