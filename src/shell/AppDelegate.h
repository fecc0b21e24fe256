#pragma once

// The application's delegate: what happens once, when the game has launched.
class AppDelegate
{
public:
    // Starts the display-ad SDK, then gives it the configured test devices.
    // Returns true.
    bool didFinishLaunching();
};
