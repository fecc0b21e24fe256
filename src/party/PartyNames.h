#pragma once

#include <QString>

#include <optional>

// The rules of a player's name.
namespace PartyNames {
// The name as the room keeps it: control characters and bidirectional
// embeddings, overrides, isolates and marks taken out, runs of white space
// made one space, trimmed. None where what is left has no character or more
// than PartyLimits::nameCharacters (emoji count as one each).
std::optional<QString> clean(const QString& typed);
// Two names are the same name whatever their letters' case.
QString key(const QString& name);
} // namespace PartyNames

// The room's code: four capital letters without the look-alikes I and O.
namespace PartyCodes {
QString makeRoomCode();
bool isRoomCodeLetter(QChar c);
// A new 128-bit player token from the system's secure random source, as 32
// lowercase hexadecimal digits.
QString makeToken();
} // namespace PartyCodes
