#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// What the command line asks of this run of the game.
struct LaunchOptions
{
    QString storeFile;         // --store FILE: the key-value store to use
    QString resourceDirectory; // --resources DIR: the bank and sounds to play
    QString appearance;        // --appearance light|dark; empty: follow the system
    QString ads;               // --ads offline|demo: where advertisements come from
    bool reduceMotion = false; // --reduce-motion: no slides, pulses or fades
};

// Parses the command line (--help and --version print and exit) and applies
// the store, resource and device choices to UserDefaults::standard(),
// Bundle::main() and Device. The caller applies `ads`: the demo SDK's
// advertisements are views. A bad value ends the program with a message.
LaunchOptions parseLaunchOptions(const QCoreApplication& application);
