#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// What the command line asks of this run of the game.
struct LaunchOptions
{
    QString storeFile;         // --store FILE: the key-value store to use
    QString resourceDirectory; // --resources DIR: the bank and sounds to play
};

// Parses the command line (--help and --version print and exit) and applies
// the store and resource choices to UserDefaults::standard() and Bundle::main().
LaunchOptions parseLaunchOptions(const QCoreApplication& application);
