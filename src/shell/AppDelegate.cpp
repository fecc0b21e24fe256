/*
 * Sets up whichever display-ad SDK the shared services hold at the moment of launch.
 */
#include "AppDelegate.h"

#include "AdConfiguration.h"
#include "AdServices.h"

bool AppDelegate::didFinishLaunching()
{
    DisplayAdSdk& displayAds = *AdServices::shared().display;
    displayAds.start();
    displayAds.setTestDeviceIdentifiers(AdConfiguration::testDeviceIdentifiers());
    return true;
}
