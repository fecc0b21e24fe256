#pragma once

#include <QString>
#include <QStringList>

// The advertising values of this build (CMake cache settings TRIVORA_*_AD_*,
// checked against their forms when the build is configured). They identify
// the game to the ad networks: never write them to the log.
namespace AdConfiguration {
// Display-ad units: "ca-app-pub-", a 16-digit publisher number, "/", a 10-digit unit number.
QString bannerAdUnitID();
QString interstitialAdUnitID();
// The video-ad service's credentials: 24 and 40 hexadecimal characters.
QString videoAppID();
QString videoAppSignature();
// Devices that the display-ad network serves test advertisements only: 32 hexadecimal characters
// each.
QStringList testDeviceIdentifiers();
} // namespace AdConfiguration
