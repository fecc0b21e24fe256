#pragma once

#include "DisplayAds.h"

#include <QtQml/qqml.h>

// Makes the advertising SDK's banner a named type in QML, so the screens that
// place one can declare it as such (the SDK itself knows nothing of QML).
struct BannerViewType
{
    Q_GADGET
    QML_FOREIGN(BannerView)
    QML_NAMED_ELEMENT(BannerView)
    QML_UNCREATABLE("Made by the advertising SDK")
};
