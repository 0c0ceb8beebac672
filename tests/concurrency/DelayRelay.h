#pragma once
// A database server far away: listens on 127.0.0.1 and hands every
// connection on to the server's local socket, each piece of data held back
// for a fixed delay in either direction. Runs in a thread of its own, so the
// program's blocking statements do not stop it.

#include <QSemaphore>
#include <QString>
#include <QThread>

class DelayRelay : public QThread {
public:
    DelayRelay(const QString &serverSocket, int delayMs);
    ~DelayRelay() override;
    // The port to connect to; 0 when listening failed.
    quint16 port() const { return m_port; }

protected:
    void run() override;

private:
    QString m_serverSocket;
    int m_delayMs;
    quint16 m_port = 0;
    QSemaphore m_listening;
};
