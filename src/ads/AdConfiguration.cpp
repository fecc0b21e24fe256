/*
 * Turns macros fixed at build time into Qt strings, so a changed value takes effect only after a
 * rebuild.
 */
#include "AdConfiguration.h"

#include "AdConfigurationValues.h"

QString AdConfiguration::bannerAdUnitID()
{
    return QStringLiteral(TRIVORA_BANNER_AD_UNIT_ID);
}

QString AdConfiguration::interstitialAdUnitID()
{
    return QStringLiteral(TRIVORA_INTERSTITIAL_AD_UNIT_ID);
}

QString AdConfiguration::videoAppID()
{
    return QStringLiteral(TRIVORA_VIDEO_AD_APP_ID);
}

QString AdConfiguration::videoAppSignature()
{
    return QStringLiteral(TRIVORA_VIDEO_AD_APP_SIGNATURE);
}

QStringList AdConfiguration::testDeviceIdentifiers()
{
    // The macro fills the braces itself: comma-separated strings, or nothing for an empty list.
    return QStringList{TRIVORA_AD_TEST_DEVICES};
}
