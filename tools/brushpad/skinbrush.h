#ifndef SKINBRUSH_H
#define SKINBRUSH_H

#include "zcadobebrush.h"

#include <QString>

// The brush that the tools showing the brush drawing frame stamp with.
namespace SkinBrush {

// The brush of the skin `name` in Skins/ of the program's folder (the folder
// above the tools'). Without a name: the skin "Default" when it carries a
// brush, else the first skin that does, else a star drawn here. `source`
// says which it is; false with `error` set when the named skin is missing or
// carries no brush. Needs the cryptography initialised.
bool load(const QString& name, ZcAdobeBrush::ZsBrush* brush, QString* source, QString* error);

} // namespace SkinBrush

#endif
