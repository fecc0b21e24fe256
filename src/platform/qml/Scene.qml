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

    function present(view, style, tablet, animated) {
        const host = hostComponent.createObject(scene, {
            content: view,
            style: style,
            tablet: tablet,
            z: scene.children.length
        })
        host.show(animated)
        return host
    }

    Component {
        id: hostComponent
        PresentationHost {}
    }
}
