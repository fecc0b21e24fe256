#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// An option is numeric when it holds a number; a question's options are
// numeric when each holds one and, numbers aside, they read the same
// ("1868"/"1905", "12 yards (11 m)"/"10 yards (9.15 m)", "44 BC"/"49 BC").
// The first number is the option's value; "BC" at the end counts backwards.
// Gives the values of the options in their order, or nothing when they are
// not numeric (fewer than two options, or options that read differently).
std::optional<QList<double>> numericValues(const QStringList& options);
