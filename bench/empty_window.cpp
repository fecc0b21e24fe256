// The yardstick for start-up: an empty Qt Quick window with the same Qt, QML
// engine, platform and renderer as the game, and the game's window size.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 393; height: 852; visible: true }\n", QUrl());
    std::unique_ptr<QObject> window(component.create());
    if (!window)
        return 1;
    return application.exec();
}
