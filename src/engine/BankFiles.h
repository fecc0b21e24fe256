#pragma once

#include <QStringList>

// The question files of a bank, by resource name (type "json"), in the order
// their questions join the bank: the main file, then the eight category files.
const QString& mainQuestionFile();
const QStringList& categoryQuestionFiles();

// The eight category keys the game knows (the category files' names).
bool isKnownCategory(const QString& key);
