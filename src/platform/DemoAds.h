#pragma once

#include "DisplayAds.h"
#include "VideoAds.h"

#include <memory>

// The demo advertising SDKs, chosen with `--ads demo`: local house
// advertisements, so that every advertising moment of the game can be seen
// and tested without a network. Banners show a house card, interstitials a
// full-screen house screen with a close control; the video SDK starts and
// caches at once. Each interstitial can be shown once, like a network's.
std::shared_ptr<DisplayAdSdk> makeDemoDisplayAds();
std::shared_ptr<VideoAdSdk> makeDemoVideoAds();

// Puts both demo SDKs into AdServices::shared().
void installDemoAds();
