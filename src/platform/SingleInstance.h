#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running game per store. The first launch holds FILE.lock beside the
// store (the file a link names, when the store is one) for as long as it
// runs, and listens on a local socket named after the store; a lock left by
// a process that has died is taken over. A later launch on the same store
// asks the running game to come to the front and ends; where the lock's
// holder does not answer (another program, or a game that hangs) it is
// refused with a message naming the holder.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        first,      // this process holds the store
        handedOver, // the running game was asked to the front: end quietly
        refused,    // another program holds the store: see refusal()
    };

    explicit SingleInstance(const QString& storePath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the store, or hands over to the game holding it (waiting up to
    // `patienceMs` for a game that is still starting to answer). Works before
    // any application object exists.
    Claim claim(int patienceMs = 10000);
    QString refusal() const { return m_refusal; }

    // Once claimed: hears later launches (each emits activationRequested).
    // Needs the application's event loop.
    bool listen();

    // The socket later launches knock on, for this store.
    static QString serverName(const QString& storePath);

Q_SIGNALS:
    void activationRequested();

private:
    bool askHolderToActivate(int timeoutMs) const;
    void answer();

    QString m_storePath;
    QLockFile m_lock;
    QString m_refusal;
    std::unique_ptr<QLocalServer> m_server;
};
