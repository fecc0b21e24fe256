#pragma once

#include <QSize>

// The device the game runs as: a phone or a tablet (--device phone|tablet).
// Screens read the idiom once, when they are built, into their isIPad flag.
class Device
{
public:
    enum class Idiom { phone, tablet };

    static Idiom idiom();
    static void setIdiom(Idiom idiom);
    static bool isIPad() { return idiom() == Idiom::tablet; }

    // The window size in points that goes with the idiom.
    static QSize screenSize();
    static QSize screenSize(Idiom idiom);
};
