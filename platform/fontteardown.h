#ifndef FONTTEARDOWN_H
#define FONTTEARDOWN_H

// Qt's font database frees fontconfig's configuration as the application
// object goes. Asked for it, fontconfig first reads it whole (its files and
// font lists) when nothing laid out text with it before, as in a program at
// rest that draws only its own bitmap fonts: a few hundred milliseconds on the
// way out. Called just before the application object goes, this puts an empty
// configuration in its place, which is freed at once. Nothing happens where
// fontconfig is not loaded.
void lightenFontTeardown();

#endif
