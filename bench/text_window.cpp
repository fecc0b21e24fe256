// The second yardstick for start-up: the empty window showing one line of
// text in the game's own typeface, so that what any text costs (the font
// set-up, one font at one size, its letters drawn) is told apart from what
// the game adds to it; and the same line as the label of one button.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (QFontDatabase::addApplicationFont(QStringLiteral(TRIVORA_TITLE_FONT_FILE)) < 0)
        return 1;
    QFont font(QStringLiteral("Trivora Inter"));
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // With --button the line labels one Qt Quick Controls button, as every
    // tappable view of the game does: what accessible controls add to text.
    const bool button = application.arguments().contains(QStringLiteral("--button"));
    const QByteArray line = "Text { x: 20; y: 10; text: 'Quiz Categories'; font.pixelSize: 28; font.bold: true }";
    component.setData(QByteArray("import QtQuick\n")
                          + (button ? "import QtQuick.Templates as T\n" : "")
                          + "Window { width: 393; height: 852; visible: true\n"
                          + (button ? "T.AbstractButton { x: 20; y: 10; width: 353; height: 50; contentItem: " + line + " }"
                                    : line)
                          + "\n}\n",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    if (!window)
        return 1;
    return application.exec();
}
