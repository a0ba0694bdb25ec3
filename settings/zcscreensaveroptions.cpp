#include "zcscreensaveroptions.h"

#include "builtinnames.h"
#include "detachedread.h"
#include "screensaverregistration.h"
#include "zcdatafolder.h"
#include "zcpathjobs.h"
#include "zcsavemonitor.h"
#include "zcxmlserializer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QtMath>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const char* const kRoot = "QuilletScreensaverSettings";
// Larger pictures are refused as background.
const int kMaxImageSide = 8192;
// No picture of at most kMaxImageSide a side needs more, even stored plainly.
const qint64 kMaxImageBytes = qint64(1) << 30;
// A picture's kind and size lie in its first bytes: no more is copied to look.
const qint64 kImageHeadBytes = 4 * 1024 * 1024;
const double kMinBounceSpeed = 10.0;
const double kMaxBounceSpeed = 100.0;
const int kBounceSpeedDecimals = 2;

// The radio choices as stored, one flag each, in document order.
const char* const kBackgroundKeys[] = {"SolidBackground", "GradientBackground", "ImageBackground",
                                       "CustomImageBackground"};
const char* const kMotionKeys[] = {"Static", "Bounce", "Random"};
const char* const kTickKeys[] = {"ShowSeconds", "Use12HourFormat", "ShowSystemUpTime", "ShowReflection"};

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

bool storedBool(const ZcXmlSerializer& document, const char* name)
{
    return document.typedValue(key(name), QMetaType::Bool).toBool();
}

QString storedText(const ZcXmlSerializer& document, const char* name)
{
    return document.typedValue(key(name), QMetaType::QString).toString();
}

QColor storedColor(const ZcXmlSerializer& document, const char* name)
{
    return document.typedValue(key(name), QMetaType::QColor).value<QColor>();
}

// Of several flags stored for one choice, the last one set wins; none set keeps the choice.
template <class Choice, int N>
Choice storedChoice(const ZcXmlSerializer& document, const char* const (&keys)[N], Choice current)
{
    for (int i = 0; i < N; ++i) {
        if (storedBool(document, keys[i]))
            current = Choice(i);
    }
    return current;
}

}

ZcScreensaverOptions::ZcScreensaverOptions(QObject* parent)
    : QObject(parent),
      m_images(QDir(QStringLiteral("Backgrounds"))
                   .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                              QDir::Name | QDir::IgnoreCase)),
      m_solidColor(Qt::black),
      m_gradient{QColor(Qt::black), QColor(Qt::black)},
      m_bounceSpeed(kMinBounceSpeed)
{
    setObjectName(QStringLiteral("screensaverOptions"));
}

// A look still waiting on its file is left to its job: its answer never comes.
ZcScreensaverOptions::~ZcScreensaverOptions() = default;

ZcScreensaverOptions::ZeImageCheck ZcScreensaverOptions::checkBackgroundImage(const QString& path)
{
    // The head of the file, copied by a child process into memory that
    // cannot grow past it: the copy ends where its next write is refused.
    const int fd = ::memfd_create("background", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return UnreadableImage;
    const auto closeHead = qScopeGuard([fd] { ::close(fd); });
    if (::ftruncate(fd, kImageHeadBytes) != 0 || ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK) != 0)
        return UnreadableImage;
    qint64 size = -1;
    const DetachedRead::ZeResult copied =
        DetachedRead::copy(path, kMaxImageBytes, fd, [&size](const QByteArray&, qint64 bytes) {
            size = bytes;
            return true;
        });
    if (copied == DetachedRead::NotAnswered)
        return UnansweredImage;
    if (copied == DetachedRead::LinkLoop)
        return LinkLoopImage;
    if (size < 0 || (copied != DetachedRead::Copied && copied != DetachedRead::NotWritten))
        return UnreadableImage;
    // What the child wrote ends at the shared offset.
    const qint64 written = ::lseek(fd, 0, SEEK_CUR);
    const qint64 head = qMin(size, qBound<qint64>(0, written, kImageHeadBytes));
    QByteArray bytes(int(head), Qt::Uninitialized);
    if (head <= 0 || ::pread(fd, bytes.data(), size_t(head), 0) != head)
        return UnreadableImage;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind of picture from the name's suffix first, as for a file.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    const QSize imageSize = reader.size();
    if (!reader.canRead() || !imageSize.isValid())
        return UnreadableImage;
    return imageSize.width() <= kMaxImageSide && imageSize.height() <= kMaxImageSide ? UsableImage : OversizedImage;
}

void ZcScreensaverOptions::lookAtImage(const QString& path, const std::function<void(ZeImageCheck)>& answer)
{
    const ZcPathJobs::ZeStatus started = ZcPathJobs::run<int>(
        path, this, [path] { return int(checkBackgroundImage(path)); },
        [answer](ZcPathJobs::ZeStatus status, const int& check) {
            answer(status == ZcPathJobs::Answered ? ZeImageCheck(check) : UnansweredImage);
        });
    // An earlier look at the path has not answered yet, or too many wait.
    if (started != ZcPathJobs::Answered)
        answer(UnansweredImage);
}

void ZcScreensaverOptions::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        ScreensaverRegistration::registerScreensaver(BuiltinNames::productName());
    else if (m_loaded)
        ScreensaverRegistration::unregisterScreensaver(BuiltinNames::productName());
    emit enabledChanged(on);
}

void ZcScreensaverOptions::restoreEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        ScreensaverRegistration::registerScreensaver(BuiltinNames::productName());
    emit enabledChanged(on);
}

void ZcScreensaverOptions::setBackground(ZeBackground background)
{
    if (background == m_background)
        return;
    m_background = background;
    emit changed();
}

void ZcScreensaverOptions::setSolidColor(const QColor& color)
{
    if (color == m_solidColor)
        return;
    m_solidColor = color;
    emit changed();
}

void ZcScreensaverOptions::setGradientColor(ZeGradientEnd end, const QColor& color)
{
    if (color == m_gradient[end])
        return;
    m_gradient[end] = color;
    emit changed();
}

void ZcScreensaverOptions::setImageIndex(int index)
{
    if (index < 0 || index >= m_images.size())
        index = 0;
    if (index == m_imageIndex)
        return;
    m_imageIndex = index;
    emit changed();
}

void ZcScreensaverOptions::setCustomImage(const QString& path)
{
    if (path == m_customImage)
        return;
    restoreCustomImage(path);
    emit changed();
}

void ZcScreensaverOptions::chooseCustomImage(const QString& path)
{
    // Only the latest choice counts when its answer comes.
    const quint64 choice = ++m_choices;
    lookAtImage(path, [this, path, choice](ZeImageCheck check) {
        if (choice != m_choices)
            return;
        if (check != UsableImage) {
            emit customImageRefused(path, check);
            return;
        }
        if (path == m_customImage && m_customImageCheck == UsableImage)
            return;
        m_customImage = path;
        m_customImageCheck = UsableImage;
        emit changed();
    });
}

void ZcScreensaverOptions::restoreCustomImage(const QString& path)
{
    if (path == m_customImage)
        return;
    m_customImage = path;
    if (path.isEmpty()) {
        m_customImageCheck = UnreadableImage;
        return;
    }
    // Looked at beside the start, by a path job: a file on a mount that
    // stopped answering holds neither this thread nor the end of the program.
    m_customImageCheck = UncheckedImage;
    lookAtImage(path, [this, path](ZeImageCheck check) {
        if (path != m_customImage || m_customImageCheck != UncheckedImage)
            return;
        m_customImageCheck = check;
        emit customImageChecked();
    });
}

void ZcScreensaverOptions::setSkin(const QString& folder, const QString& name)
{
    const QString folderBefore = skinFolder();
    const QString skinBefore = skin();
    m_skinChoice.setFolder(folder);
    m_skinChoice.choose(name);
    if (skinFolder() != folderBefore || skin() != skinBefore)
        emit changed();
}

void ZcScreensaverOptions::restoreSkin(const QString& folder, const QString& name)
{
    setSkin(ZcSkinChoice::checkedFolder(folder), name);
}

void ZcScreensaverOptions::skinChosen()
{
    emit changed();
}

void ZcScreensaverOptions::setClockTick(ZeClockTick tick, bool on)
{
    if (on == m_ticks[tick])
        return;
    m_ticks[tick] = on;
    emit changed();
}

void ZcScreensaverOptions::setMotion(ZeMotion motion)
{
    if (motion == m_motion)
        return;
    m_motion = motion;
    emit changed();
}

void ZcScreensaverOptions::setBounceSpeed(double speed)
{
    // As the speed box takes it: not a number ends as the most.
    const double rounded =
        qIsNaN(speed) ? kMaxBounceSpeed : QString::number(speed, 'f', kBounceSpeedDecimals).toDouble();
    const double bounded = qBound(kMinBounceSpeed, rounded, kMaxBounceSpeed);
    if (bounded == m_bounceSpeed)
        return;
    m_bounceSpeed = bounded;
    emit changed();
}

bool ZcScreensaverOptions::load(bool settingsRead)
{
    // The registration has nothing to do with this document: switched off,
    // ours is cleared unless the main document could not be read.
    if (settingsRead && !m_enabled)
        ScreensaverRegistration::unregisterScreensaver(BuiltinNames::productName());
    ZcXmlSerializer document(key(kRoot));
    if (!document.load(ZcDataFolder::screensaverFile(), true)) {
        m_loaded = true;
        return false;
    }
    // Read quietly: nothing is written back while the document is being read.
    const QSignalBlocker quiet(this);

    document.beginGroup(QStringLiteral("Background"));
    setBackground(storedChoice(document, kBackgroundKeys, m_background));
    setSolidColor(storedColor(document, "SolidColor"));
    setGradientColor(GradientStart, storedColor(document, "GradientColor1"));
    setGradientColor(GradientEnd, storedColor(document, "GradientColor2"));
    setImageIndex(m_images.indexOf(storedText(document, "Image")));
    // Kept whether or not the picture can be had now (a drive not mounted yet).
    restoreCustomImage(storedText(document, "CustomImage"));

    document.beginGroup(QStringLiteral("Skins"));
    restoreSkin(storedText(document, "SkinPath"), storedText(document, "Skin"));

    document.beginGroup(QStringLiteral("Clocks"));
    for (int tick = 0; tick < ClockTickCount; ++tick)
        setClockTick(ZeClockTick(tick), storedBool(document, kTickKeys[tick]));

    document.beginGroup(QStringLiteral("Motion"));
    setMotion(storedChoice(document, kMotionKeys, m_motion));
    setBounceSpeed(document.typedValue(QStringLiteral("BounceSpeed"), QMetaType::Double).toDouble());
    m_loaded = true;
    return true;
}

bool ZcScreensaverOptions::save(const QString& language) const
{
    ZcDataFolder::create();
    ZcXmlSerializer document(key(kRoot));
    document.beginGroup(QStringLiteral("Application"));
    document.setValue(QStringLiteral("Language"), language);

    document.beginGroup(QStringLiteral("Background"));
    document.setValue(key(kBackgroundKeys[SolidBackground]), m_background == SolidBackground);
    document.setValue(QStringLiteral("SolidColor"), m_solidColor);
    document.setValue(key(kBackgroundKeys[GradientBackground]), m_background == GradientBackground);
    document.setValue(QStringLiteral("GradientColor1"), m_gradient[GradientStart]);
    document.setValue(QStringLiteral("GradientColor2"), m_gradient[GradientEnd]);
    document.setValue(key(kBackgroundKeys[ImageBackground]), m_background == ImageBackground);
    document.setValue(QStringLiteral("Image"), image());
    document.setValue(key(kBackgroundKeys[CustomImageBackground]), m_background == CustomImageBackground);
    document.setValue(QStringLiteral("CustomImage"), m_customImage);

    document.beginGroup(QStringLiteral("Skins"));
    document.setValue(QStringLiteral("SkinPath"), skinFolder());
    document.setValue(QStringLiteral("Skin"), skin());

    document.beginGroup(QStringLiteral("Clocks"));
    for (int tick = 0; tick < ClockTickCount; ++tick)
        document.setValue(key(kTickKeys[tick]), m_ticks[tick]);

    document.beginGroup(QStringLiteral("Motion"));
    document.setValue(key(kMotionKeys[StaticMotion]), m_motion == StaticMotion);
    document.setValue(key(kMotionKeys[BounceMotion]), m_motion == BounceMotion);
    document.setValue(QStringLiteral("BounceSpeed"), m_bounceSpeed);
    document.setValue(key(kMotionKeys[RandomMotion]), m_motion == RandomMotion);

    QString reason;
    const bool saved = document.save(ZcDataFolder::screensaverFile(), true, &reason);
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::SettingsStore, saved, ZcDataFolder::screensaverFile(),
                                             reason);
}
