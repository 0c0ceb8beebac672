/*
 * Relays TCP connections on a localhost port to a local socket server, holding back each
 * direction's data by a fixed delay. The constructor starts the relay thread and blocks until run
 * has tried to listen, so the port is known before it returns. Each accepted client gets its own
 * local socket plus two DelayedPipe objects, all owned by the client. The destructor stops the
 * thread's event loop and waits for it.
 */
#include "DelayRelay.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// One direction of a connection: what arrives is written to the other side
// once its delay has passed, in the order it arrived.
class DelayedPipe : public QObject {
public:
    DelayedPipe(QIODevice *from, QIODevice *to, int delayMs, QObject *parent)
        : QObject(parent), m_to(to), m_delayMs(delayMs)
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &DelayedPipe::flush);
        connect(from, &QIODevice::readyRead, this, [this, from] {
            m_queue.enqueue({m_clock.elapsed() + m_delayMs, from->readAll()});
            // The timer is only started when idle: with one delay for all chunks, the running
            // timer always fires first for the older chunk. For example, chunks at 0 and 20 ms
            // with a 50 ms delay fire at 50 and then 70.
            if (!m_timer.isActive())
                m_timer.start(m_delayMs);
        });
    }

private:
    void flush()
    {
        const qint64 now = m_clock.elapsed();
        while (!m_queue.isEmpty() && m_queue.head().first <= now)
            m_to->write(m_queue.dequeue().second);
        if (!m_queue.isEmpty())
            m_timer.start(int(m_queue.head().first - now));
    }

    QIODevice *m_to;
    int m_delayMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QQueue<QPair<qint64, QByteArray>> m_queue;
};

} // namespace

DelayRelay::DelayRelay(const QString &serverSocket, int delayMs)
    : m_serverSocket(serverSocket), m_delayMs(delayMs)
{
    start();
    // Released by run after listen, whether or not it succeeded.
    m_listening.acquire();
}

DelayRelay::~DelayRelay()
{
    quit();
    wait();
}

void DelayRelay::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
    m_listening.release();
    if (!m_port)
        return;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *client = server.nextPendingConnection()) {
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto *db = new QLocalSocket(client);
            db->connectToServer(m_serverSocket);
            // A failed connection drops the client rather than relaying into nothing.
            if (!db->waitForConnected(5000)) {
                client->close();
                client->deleteLater();
                continue;
            }
            new DelayedPipe(client, db, m_delayMs, client);
            new DelayedPipe(db, client, m_delayMs, client);
            // Either side closing ends the connection.
            QObject::connect(db, &QLocalSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            QObject::connect(client, &QTcpSocket::disconnected, client, [client, db] {
                db->disconnectFromServer();
                // Deleting the client also deletes the local socket and both pipes, since they are
                // its children.
                client->deleteLater();
            });
        }
    });
    exec();
}
