#include "AppDelegate.h"

bool AppDelegate::didFinishLaunching()
{
    // The display-ad SDK starts here once the advertising owners exist.
    return true;
}
