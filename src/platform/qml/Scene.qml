import QtQuick

// Everything the window shows: the root screen and the screens presented over it.
Item {
    id: scene
    anchors.fill: parent
    // A right-to-left language reads every screen mirrored: what anchors to
    // the left edge goes to the right one, and rows run the other way.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    function showRoot(view) {
        view.parent = scene
        view.anchors.fill = scene
        view.z = 0
    }

    // Makes the frame of a presented screen; the window shows it once it has
    // connected to the frame's signals.
    function present(view, style, tablet) {
        const host = hostComponent.createObject(scene, {
            content: view,
            style: style,
            tablet: tablet,
            z: scene.children.length
        })
        return host
    }

    Component {
        id: hostComponent
        PresentationHost {}
    }
}
