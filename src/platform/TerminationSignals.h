#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// SIGTERM (a desktop logout), SIGINT (Ctrl+C) and SIGHUP (a closed terminal)
// as an event of the main thread: the handler only writes the signal's number
// into a pipe, and a notifier on the other end emits `received` in the event
// loop, where the game quits the way closing its window does. One object per
// process; the signals keep their default action before it exists and after it
// is gone.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Quits `application` (QCoreApplication::quit) at the first of the signals.
    static void quitOnSignals(QObject* application);

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
