#ifndef SCREENSAVERREGISTRATION_H
#define SCREENSAVERREGISTRATION_H

#include <QString>

// The user's screen saver: the value "SCRNSAVE.EXE" of the key
// "HKEY_CURRENT_USER\Control Panel\Desktop", naming the screen-saver file.
//
// Linux stand-in: the value lives in the registry stand-in (registry.h); the
// file is "<product>.scr" in the system folder (shellhelpers.h), joined with
// '/' on this platform. Nothing here creates or runs the file.
namespace ScreensaverRegistration {

// The short path of "<product>.scr" in the system folder.
QString screensaverFile(const QString& productName);
// The value as stored; empty when there is none.
QString currentValue();
// Makes the product's file the user's screen saver; false when it cannot be written.
bool registerScreensaver(const QString& productName);
// Empties the value only while it names exactly the product's file, so a
// screen saver chosen elsewhere stays; true when the value was ours and is cleared.
bool unregisterScreensaver(const QString& productName);

}

#endif
