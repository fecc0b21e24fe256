#pragma once

#include "DisplayAds.h"
#include "VideoAds.h"

#include <memory>

// The advertising SDKs of the running game. By default the stand-ins of this
// system, which has no advertising network: every load and start fails, with
// the description offlineAdErrorDescription(). `--ads demo` puts the demo SDKs
// (local house advertisements) in their place; tests put scripted fakes.
// An owner keeps the SDK it was made with, so a change affects only owners
// made afterwards.
struct AdServices
{
    std::shared_ptr<DisplayAdSdk> display;
    std::shared_ptr<VideoAdSdk> video;

    static AdServices& shared();
};

// Why nothing loads on this system.
QString offlineAdErrorDescription();

std::shared_ptr<DisplayAdSdk> makeOfflineDisplayAds();
std::shared_ptr<VideoAdSdk> makeOfflineVideoAds();
