#ifndef ZCCLOCKPAGE_H
#define ZCCLOCKPAGE_H

#include "zasettingspage.h"
#include "zcclockoptions.h"

class ZcClockSkin;
class ZcClockSounds;

namespace Ui {
class ZcClockPage;
}

// The Clock page: the clock's display options, its skin's colours, its two
// sounds and its skin, each shown as its holder has it and changed there.
class ZcClockPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    ZcClockPage(ZcClockOptions* options, ZcClockSkin* skin, ZcClockSounds* sounds, QObject* parent = nullptr);
    ~ZcClockPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcClockPage* form() const { return ui; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;

public slots:
    void on_trayDateFormatComboBox_currentIndexChanged(int index);
    void on_trayAnimationEffectComboBox_currentIndexChanged(int index);
    void on_customizeColorsPushButton_clicked();
    void on_playTicTacCheckBox_stateChanged(int state);
    void on_ticTacComboBox_currentIndexChanged(int index);
    void onTicTacVolumeChanged(qreal volume);
    void onTicTacMutedChanged(bool muted);
    void on_playCuckooCheckBox_stateChanged(int state);
    void on_cuckooComboBox_currentIndexChanged(int index);
    void on_previewCuckooToolButton_clicked();
    void on_stopCuckooToolButton_clicked();
    // The skin browser's choice.
    void on_traySkinsWidget_currentSkinChanged(const QString& name);

protected:
    QWidget* build() override;

private:
    void connectControls();
    void fillSoundLists();
    void showOption(ZcClockOptions::ZeOption option);
    void showChoices();
    void showSounds();
    void showSkinFolder();

    Ui::ZcClockPage* ui;
    ZcClockOptions* m_options;
    ZcClockSkin* m_skin;
    ZcClockSounds* m_sounds;
};

#endif
