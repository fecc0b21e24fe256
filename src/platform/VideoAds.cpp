/*
 * Records a successful fetch before telling the delegate, so isCached() already answers true
 * inside didCacheAd.
 */
#include "VideoAds.h"

VideoAd::VideoAd(Kind kind, QString location, VideoAdDelegate* delegate)
    : m_kind(kind)
    , m_location(std::move(location))
    , m_delegate(delegate)
{
}

void VideoAd::didCache(const std::optional<VideoAdError>& error)
{
    if (!error)
        m_isCached = true;
    if (m_delegate)
        m_delegate->didCacheAd(this, error);
}
