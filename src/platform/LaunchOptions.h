#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of this run of the game.
struct LaunchOptions
{
    QString storeFile;         // --store FILE: the key-value store to use
    QString resourceDirectory; // --resources DIR: the bank and sounds to play
    QString appearance;        // --appearance light|dark; empty: follow the system
    QString ads;               // --ads offline|demo: where advertisements come from
    QString language;          // --language en|de|es|fr; empty: the one chosen in the settings
    bool reduceMotion = false; // --reduce-motion: no slides, pulses or fades
    bool quiet = false;        // --quiet: no debug lines on standard output
    bool party = false;        // --party: straight into the lobby of a party of all categories
    int partyPort = 0;         // --party-port N: the party's port; 0: the system chooses
    bool exitAfterFirstFrame = false; // --exit-after-first-frame: smoke tests (once the bank has loaded too)
};

// Parses the command line (the program's arguments, program name first) and
// applies the store, resource, device and log choices to UserDefaults::standard(),
// Bundle::main(), Device and debugLog. The caller applies `ads`: the demo SDK's
// advertisements are views. It runs before any display is opened, so a bad
// option or value ends the program with a message and exit code 2 even where no
// display exists; the window system's own options (-platform, -display, ...) are
// left to the application object. --help and --version print and exit; they
// need a QCoreApplication.
LaunchOptions parseLaunchOptions(const QStringList& arguments);
