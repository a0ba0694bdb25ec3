/*
 * Reads and writes the user's screen-saver value, naming "<product>.scr" in the system folder by
 * its short path; registering overwrites any value there, while unregistering clears it only when
 * it matches that path exactly.
 */
#include "screensaverregistration.h"

#include "registry.h"
#include "shellhelpers.h"

namespace {

const char* const kDesktopKey = "Control Panel\\Desktop";
const char* const kValueName = "SCRNSAVE.EXE";

}

namespace ScreensaverRegistration {

QString screensaverFile(const QString& productName)
{
    return shortPathName(systemDirectory() + QLatin1Char('/') + productName + QStringLiteral(".scr"));
}

QString currentValue()
{
    const QVariant value = Registry::value(Registry::CurrentUser, QString::fromLatin1(kDesktopKey),
                                           QString::fromLatin1(kValueName));
    // A value stored as another type reads as empty, so unregisterScreensaver leaves it alone.
    return value.type() == QVariant::String ? value.toString() : QString();
}

bool registerScreensaver(const QString& productName)
{
    return Registry::setValue(Registry::CurrentUser, QString::fromLatin1(kDesktopKey), QString::fromLatin1(kValueName),
                              screensaverFile(productName));
}

bool unregisterScreensaver(const QString& productName)
{
    const QString current = currentValue();
    // Compared as exact strings, so a value naming the same file another way (long path, other
    // case) is treated as chosen elsewhere.
    if (current.isEmpty() || current != screensaverFile(productName))
        return false;
    // Cleared by writing an empty string rather than removing the value.
    return Registry::setValue(Registry::CurrentUser, QString::fromLatin1(kDesktopKey), QString::fromLatin1(kValueName),
                              QString());
}

}
