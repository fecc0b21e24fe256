import QtQuick
import Trivora.Platform

// A banner view placed in a screen: an area of the banner's own size at the
// bottom of the view, centred, that draws the advertisement once one has
// loaded and stays empty otherwise. There are no system bars here, so the
// safe area ends at the view's bottom edge.
Item {
    id: banner
    objectName: "bannerView"
    required property BannerView bannerView

    width: bannerView ? bannerView.adSize.width : 0
    height: bannerView ? bannerView.adSize.height : 0
    anchors.bottom: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter

    Loader {
        objectName: "bannerContent"
        anchors.fill: parent
        source: banner.bannerView ? banner.bannerView.contentSource : ""
    }
}
