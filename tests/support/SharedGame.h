#pragma once

#include "BankFixture.h"
#include "QuestionManager.h"

#include <QTemporaryDir>

// Points the running game's store and bank at a throw-away fixture before
// QuestionManager::shared() is first used: science has ten questions (ids
// 1-10), history three (100-102). Call once per test program.
inline BankFixture& prepareSharedGame(const QByteArray& storedProgress = {})
{
    static BankFixture bank;
    bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 10));
    bank.writeFile(QStringLiteral("history"), BankFixture::questions(QStringLiteral("history"), 100, 3));
    if (!storedProgress.isEmpty())
        bank.storeProgress(storedProgress);
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    return bank;
}
