/*
 * Leaves an environment flag showing that this plug-in's root object was built.
 */
#include "zcforeignaddon.h"

ZcForeignAddon::ZcForeignAddon()
{
    qputenv("FOREIGN_ADDON_CONSTRUCTED", "1");
}
