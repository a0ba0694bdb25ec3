/*
 * Keeps one process-wide sound player factory in a function-local static; create calls it when one
 * is set and returns null otherwise.
 */
#include "zasoundplayer.h"

namespace {

ZaSoundPlayer::Factory& factorySlot()
{
    static ZaSoundPlayer::Factory factory;
    return factory;
}

}

ZaSoundPlayer::ZaSoundPlayer(QObject* parent)
    : QObject(parent)
{
}

ZaSoundPlayer::~ZaSoundPlayer() = default;

ZaSoundPlayer* ZaSoundPlayer::create()
{
    const Factory& factory = factorySlot();
    return factory ? factory() : nullptr;
}

void ZaSoundPlayer::setFactory(const Factory& factory)
{
    factorySlot() = factory;
}
