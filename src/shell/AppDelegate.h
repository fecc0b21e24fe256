#pragma once

// The application's delegate: what happens once, when the game has launched.
class AppDelegate
{
public:
    // Starts the advertising SDK and sets its test devices (wired with the
    // advertising owners). Returns true.
    bool didFinishLaunching();
};
