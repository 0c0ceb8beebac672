#pragma once
// Real servers for the service side, started by the tests on 127.0.0.1 at a
// free port: the SMS gateway (tests/servers/http_gateway.py) and the FTP
// server of the updater (tests/servers/ftp_server.py, on pyftpdlib). Each
// lives as long as its object. The settings that point the program at them
// come from a temporary settings file.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Writes the given INI text (the database section is taken from the test
// database) to a temporary settings file and loads it as the program's
// configuration.
void useSettings(const QString &iniText);

class TestGateway {
public:
    TestGateway();
    ~TestGateway();
    int port() const { return m_port; }
    QString url() const;
    // The next answers: status, body, delay in seconds.
    void script(int status, const QString &body, double delay = 0);
    // One answer per request in their order (status, body, delay as above);
    // the last one for every further request.
    struct Answer {
        int status = 200;
        QString body;
        double delay = 0;
    };
    void scriptSequence(const QList<Answer> &answers);
    // Requests received so far: request_line, headers [[name, value]...], body.
    QList<QJsonObject> requests() const;

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

class TestFtpServer {
public:
    // Serves root/DownloadTVR/Tupdate.exe with the given content for one
    // account; dropAfter >= 0 cuts the connection after that many bytes.
    TestFtpServer(const QByteArray &updater, const QString &user, const QString &password, int dropAfter = -1);
    ~TestFtpServer();
    int port() const { return m_port; }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();
