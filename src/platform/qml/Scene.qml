import QtQuick

// Everything the window shows: the root screen and the screens presented over it.
Item {
    id: scene
    anchors.fill: parent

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
