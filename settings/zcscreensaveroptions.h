#ifndef ZCSCREENSAVEROPTIONS_H
#define ZCSCREENSAVEROPTIONS_H

#include <QColor>
#include "zcskinchoice.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The screensaver's options, whatever shows them: whether it is the user's
// screen saver (kept in the main settings document) and the values of its own
// encrypted document "QuilletScreensaverSettings", which the outside renderer
// reads: the background, the skin, the clock's four ticks and the motion.
//
// Switching on registers the screensaver with the system at once; switching
// off clears the registration, but at start only once the main document has
// been read, so a damaged one keeps it.
class ZcScreensaverOptions : public QObject
{
    Q_OBJECT

public:
    enum ZeBackground { SolidBackground, GradientBackground, ImageBackground, CustomImageBackground };
    enum ZeMotion { StaticMotion, BounceMotion, RandomMotion };
    enum ZeClockTick { ShowSeconds, Use12HourFormat, ShowSystemUpTime, ShowReflection, ClockTickCount };
    enum ZeGradientEnd { GradientStart, GradientEnd };
    // UncheckedImage: a stored picture not looked at yet; UnansweredImage:
    // its file did not answer within the look's bound; LinkLoopImage: its
    // path is a loop of links.
    enum ZeImageCheck { UsableImage, UnreadableImage, OversizedImage, UncheckedImage, UnansweredImage, LinkLoopImage };

    explicit ZcScreensaverOptions(QObject* parent = nullptr);
    ~ZcScreensaverOptions() override;

    // A custom background must be a readable picture of at most 8192 pixels a
    // side, in a regular file (a FIFO or a device is unreadable). Its file is
    // read by a child process (DetachedRead), its head only; this blocks
    // until the child answers: call it on a thread that may wait.
    static ZeImageCheck checkBackgroundImage(const QString& path);

    bool isEnabled() const { return m_enabled; }
    // The user's switch: on registers, off clears the registration (not
    // before the start-up read of the document is over).
    void setEnabled(bool on);
    // The stored switch: on registers, off leaves the registration to load().
    void restoreEnabled(bool on);

    ZeBackground background() const { return m_background; }
    void setBackground(ZeBackground background);
    QColor solidColor() const { return m_solidColor; }
    void setSolidColor(const QColor& color);
    QColor gradientColor(ZeGradientEnd end) const { return m_gradient[end]; }
    void setGradientColor(ZeGradientEnd end, const QColor& color);

    // The pictures of "Backgrounds" (*.jpg, *.png, sorted by name) and the chosen one.
    const QStringList& backgroundImages() const { return m_images; }
    int imageIndex() const { return m_imageIndex; }
    // The chosen picture's name; empty when there is none.
    QString image() const { return m_images.value(m_imageIndex); }
    // An index out of the list chooses the first.
    void setImageIndex(int index);

    QString customImage() const { return m_customImage; }
    // The custom picture as it was when its path was set, chosen or read. A
    // set or read one is looked at by a path job (ZcPathJobs), so that a
    // file that does not answer holds up neither this thread nor the end of
    // the program: UncheckedImage until customImageChecked.
    ZeImageCheck customImageCheck() const { return m_customImageCheck; }
    void setCustomImage(const QString& path);
    // The user's choice, looked at first by a path job: a usable picture
    // becomes the custom one (changed), any other is refused
    // (customImageRefused). Of choices made while one is looked at, only
    // the latest is answered.
    void chooseCustomImage(const QString& path);

    QString skinFolder() const { return m_skinChoice.skinFolder(); }
    QString skin() const { return m_skinChoice.skin(); }
    // The choice the page's skin list shows and changes.
    ZcSkinChoice* skinChoice() { return &m_skinChoice; }
    // A skin chosen in its folder (the skin kept when the folder does not list it).
    void setSkin(const QString& folder, const QString& name);
    // A folder and skin to be checked, as the skin browser takes them: the
    // folder within the skins root, the skin kept only when that folder lists it
    // (the current skin moves to the folder when listed there).
    void restoreSkin(const QString& folder, const QString& name);
    // The skin list changed the choice.
    void skinChosen();

    bool clockTick(ZeClockTick tick) const { return m_ticks[tick]; }
    void setClockTick(ZeClockTick tick, bool on);

    ZeMotion motion() const { return m_motion; }
    void setMotion(ZeMotion motion);
    double bounceSpeed() const { return m_bounceSpeed; }
    // Rounded to two decimals and kept within 10 to 100.
    void setBounceSpeed(double speed);

    // The start-up read of the document is over, whether it read or not.
    bool isLoaded() const { return m_loaded; }
    // Reads the document; false (values kept) when it is missing or does not
    // read. First the registration is cleared when switched off, provided the
    // main document was read (`settingsRead`), whatever becomes of this one.
    bool load(bool settingsRead);
    // Writes the whole document with the program's language name.
    bool save(const QString& language) const;

signals:
    void enabledChanged(bool on);
    // A value of the document changed.
    void changed();
    // The stored custom picture has been looked at.
    void customImageChecked();
    // A chosen picture cannot be the background, and why.
    void customImageRefused(const QString& path, ZeImageCheck check);

private:
    void applyRegistration();
    void restoreCustomImage(const QString& path);
    // Answers the check of path from the event loop, UnansweredImage when
    // its job did not answer or could not start.
    void lookAtImage(const QString& path, const std::function<void(ZeImageCheck)>& answer);

    QStringList m_images;
    bool m_enabled = false;
    bool m_loaded = false;
    ZeBackground m_background = SolidBackground;
    QColor m_solidColor;
    QColor m_gradient[2];
    int m_imageIndex = 0;
    QString m_customImage;
    ZeImageCheck m_customImageCheck = UnreadableImage;
    quint64 m_choices = 0;
    ZcSkinChoice m_skinChoice;
    bool m_ticks[ClockTickCount] = {};
    ZeMotion m_motion = StaticMotion;
    double m_bounceSpeed;
};

#endif
