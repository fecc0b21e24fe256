#pragma once

#include "QuestionBank.h"

#include <QList>
#include <QString>
#include <QStringList>

class Bundle;

// One question file as read from a bundle, before its questions join the bank.
struct BankFileRead
{
    enum class Outcome { missing, undecodable, decoded };

    QString name;                 // the resource name: "questions", "science", ...
    Outcome outcome = Outcome::missing;
    QString error;                // why it could not be decoded
    QuestionBank questions;       // the answerable questions, in file order
    QStringList skippedLines;     // one line per question left out, in file order
};

// Every question file of a bank, in the order their questions join it: the
// main file, then the category files.
struct BankRead
{
    QList<BankFileRead> files;
};

// Reads and decodes every question file of `bundle`. It touches nothing but
// the files and what it returns, so it may run on any thread; the lines and
// the state follow when the read joins a QuestionManager.
BankRead readBank(const Bundle& bundle);
