#ifndef PLATFORMINFO_H
#define PLATFORMINFO_H

// What kind of system the program runs on.
// Linux stand-in: always a 64-bit system of the "Vista or later" generation,
// so the taskbar clock starts the hook process and popups take the road
// without visual-styles themes.
namespace PlatformInfo {

// True when the program runs on a 64-bit system (the question the hook start
// asks of IsWow64Process): the hook process is used, not the hook library.
bool isWow64Process();

// True from the "Vista" generation on.
bool isVistaOrLater();

}

#endif
