/*
 * Gives a test its own store file and resource directory inside a temporary directory, fills them
 * and reads the saved progress back. Writes go through one open UserDefaults, while
 * progressOnDisk() opens the same file a second time to see what really reached it, so it waits
 * for pending writes first.
 */
#pragma once

#include "Bundle.h"
#include "UserDefaults.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A throw-away resource directory and store for one test.
class BankFixture
{
public:
    BankFixture()
        : m_store(std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("store.dat"))))
        , m_bundle(m_dir.filePath(QStringLiteral("resources")))
    {
        // The bundle has only been given the path so far. QFile creates no directories, so
        // writeFile() depends on this one.
        QDir(m_dir.path()).mkpath(QStringLiteral("resources"));
    }

    // A well-formed question object.
    static QJsonObject question(qint64 id, const QString& category, int options = 4,
                                qint64 correct = 0)
    {
        // Options are numbered from 1 but the correct index counts from 0: 0 means "Option 1". The
        // index is not checked against the options, so a test can ask for one outside the list.
        QJsonArray optionTexts;
        for (int i = 0; i < options; ++i)
            optionTexts.append(QStringLiteral("Option %1").arg(i + 1));
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("category"), category},
                           {QStringLiteral("questionText"), QStringLiteral("Question %1?").arg(id)},
                           {QStringLiteral("options"), optionTexts},
                           {QStringLiteral("correctAnswerIndex"), correct},
                           {QStringLiteral("explanation"), QStringLiteral("Because %1.").arg(id)}};
    }

    // `count` questions of `category` with ids firstId, firstId + 1, ...
    static QJsonArray questions(const QString& category, qint64 firstId, int count)
    {
        QJsonArray array;
        for (int i = 0; i < count; ++i)
            array.append(question(firstId + i, category));
        return array;
    }

    // Takes any bytes, so malformed JSON can be planted too. An earlier file of the same name is
    // replaced.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_bundle.resourceDirectory() + u'/' + name + QStringLiteral(".json"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    void writeFile(const QString& name, const QJsonArray& array)
    {
        writeFile(name, QJsonDocument(array).toJson(QJsonDocument::Compact));
    }

    void storeProgress(const QByteArray& json)
    {
        m_store->setObject(json, QStringLiteral("CategoryProgress"));
        m_store->synchronize();
        m_store->waitForWrites(); // on the disk for any other reader
    }
    // The value held by the open store, empty if the key is missing; it may be ahead of the file.
    QByteArray storedProgress() const
    {
        return m_store->dataForKey(QStringLiteral("CategoryProgress")).value_or(QByteArray());
    }
    // Missing progress, or JSON that is not an object, comes back as an empty object.
    QJsonObject progressOnDiskObject() const
    {
        return QJsonDocument::fromJson(progressOnDisk()).object();
    }

    // What a restarted game would read: the progress as written to the file.
    QByteArray progressOnDisk() const
    {
        m_store->waitForWrites();
        const UserDefaults reopened(m_dir.filePath(QStringLiteral("store.dat")));
        return reopened.dataForKey(QStringLiteral("CategoryProgress")).value_or(QByteArray());
    }

    UserDefaults& store() { return *m_store; }
    const Bundle& bundle() const { return m_bundle; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    // Must stay the first member: the other two are initialised with paths from it, and it is
    // destroyed last, once the store is closed.
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_store;
    Bundle m_bundle;
};
