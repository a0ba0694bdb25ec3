/*
 * Declares the page that ties the Screensaver form's controls to a ZcScreensaverOptions holder
 * reached through the settings document. build() makes the widget from Ui::ZcScreensaverPage. The
 * public slots follow Qt's on_<objectName>_<signal> naming, so each one matches one control of
 * that form and one of its signals. connectControls, showOptions and showSkin are private steps of
 * the page itself. A chooser function can stand in for the file dialog, so tests can give a path
 * without user input.
 */
#ifndef ZCSCREENSAVERPAGE_H
#define ZCSCREENSAVERPAGE_H

#include "zasettingspage.h"

#include <functional>

class QColor;
class ZcScreensaverOptions;
class ZcSettingsDocument;

namespace Ui {
// The form of the same name in zcscreensaverpageform.h, which holds one public pointer per
// control; all of them are null until its setupUi runs.
class ZcScreensaverPage;
}

// The Screensaver page: the switch, the preview and the values of the screen
// saver's own document, each shown as the options hold it and changed there.
class ZcScreensaverPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcScreensaverPage(ZcSettingsDocument* settings, QObject* parent = nullptr);
    ~ZcScreensaverPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcScreensaverPage* form() const { return ui; }

    // Test seam: the file dialog's answer (an empty string for a cancel).
    void setFileChooser(const std::function<QString()>& chooser) { m_fileChooser = chooser; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;

public slots:
    void on_enableScreensaverCheckBox_stateChanged(int state);
    void on_previewScreensaverPushButton_clicked();
    void on_solidBackgroundRadioButton_toggled(bool checked);
    void on_gradientBackgroundRadioButton_toggled(bool checked);
    void on_imageBackgroundRadioButton_toggled(bool checked);
    void on_customImageBackgroundRadioButton_toggled(bool checked);
    void on_backgroundSolidColorLabel_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundGradientColor1Label_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundGradientColor2Label_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundImageComboBox_currentIndexChanged(int index);
    void on_backgroundCustomImagBrowseToolButton_clicked();
    void on_screensaverSkinListWidget_currentSkinChanged(const QString& name);
    void on_screensaverShowSecondsCheckBox_stateChanged(int state);
    void on_screensaverShowSystemUpTimeCheckBox_stateChanged(int state);
    void on_screensaverUse12HourFormatCheckBox_stateChanged(int state);
    void on_screensaverShowReflectionCheckBox_stateChanged(int state);
    void on_screensaverMotionStaticRadioButton_toggled(bool checked);
    void on_screensaverMotionRandomRadioButton_toggled(bool checked);
    void on_screensaverMotionBounceRadioButton_toggled(bool checked);
    // The form limits this spin box to 10.0 through 100.0 with two decimals, so the slot only sees
    // values in that range.
    void on_screensaverClockSpeedDoubleSpinBox_valueChanged(double value);

protected:
    QWidget* build() override;

private:
    void connectControls();
    void showOptions();
    void showSkin();

    // Points to the form object; its widget pointers become usable only after the form's setupUi
    // has run.
    Ui::ZcScreensaverPage* ui;
    ZcSettingsDocument* m_settings;
    ZcScreensaverOptions* m_options;
    // Holds whatever setFileChooser was last given; by that setter's note, an empty string from it
    // means the user cancelled.
    std::function<QString()> m_fileChooser;
};

#endif
