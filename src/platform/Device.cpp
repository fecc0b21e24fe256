/*
 * Keeps the process-wide choice of phone or tablet, phone until setIdiom() is called, and derives
 * the window size from it.
 */
#include "Device.h"

namespace {
Device::Idiom& currentIdiom()
{
    static Device::Idiom idiom = Device::Idiom::phone;
    return idiom;
}
} // namespace

Device::Idiom Device::idiom()
{
    return currentIdiom();
}

void Device::setIdiom(Idiom idiom)
{
    currentIdiom() = idiom;
}

QSize Device::screenSize()
{
    return screenSize(idiom());
}

QSize Device::screenSize(Idiom idiom)
{
    return idiom == Idiom::tablet ? QSize(820, 1180) : QSize(393, 852);
}
