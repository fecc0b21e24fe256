#pragma once

#include <QString>

// Where the store lives when neither --store nor TRIVORA_STORE names one:
// defaults.store in $XDG_DATA_HOME/<application id>/.
//
// Earlier versions kept it in $XDG_DATA_HOME/Trivora/Trivora/. The first call
// that finds a store only there moves it to the new folder (a rename, or a
// copy that keeps the old file when the two folders are on different disks),
// so nobody loses progress; later calls find the new file and move nothing.
QString defaultStorePath();

// The same, under an explicit data folder (tests use a temporary one).
QString defaultStorePathIn(const QString& dataHome);
