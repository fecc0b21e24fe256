#pragma once

#include "Fonts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The built-in symbol images by name, drawn with the bundled Material Icons font:
// each name maps to the glyph that shows the same thing. An unknown name has
// no glyph and draws nothing.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Symbols(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    static QString fontFamily() { return Fonts::symbolFamily(); }

    // The glyph for a symbol name, or an empty string.
    Q_INVOKABLE static QString glyph(const QString& name);

    // Every name the game uses, for tests and the glyph table in the docs.
    static QStringList knownNames();
};
