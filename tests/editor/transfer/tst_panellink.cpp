// The editor's side of the link to a panel: messages read whole however the
// bytes arrive, and the TCP server that takes only a peer answering like a
// panel, one at a time.
#include "PanelLink.h"
#include "PanelServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A device the test feeds with incoming bytes and whose written bytes it reads.
class FeedDevice : public QIODevice
{
public:
    FeedDevice() { open(QIODevice::ReadWrite); }
    void Feed(const QByteArray& bytes)
    {
        m_In += bytes;
        emit readyRead();
    }
    QByteArray m_Out;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = qMin<qint64>(max, m_In.size());
        memcpy(data, m_In.constData(), size_t(n));
        m_In.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_Out.append(data, int(size));
        return size;
    }
    qint64 bytesAvailable() const override { return m_In.size() + QIODevice::bytesAvailable(); }

private:
    QByteArray m_In;
};

// What the link delivered, in order: "T:<text>", "D:<bytes>" (+ "|" when last), "E" for a protocol error.
QStringList Events(PanelLink& link)
{
    auto* events = new QStringList;
    QObject::connect(&link, &PanelLink::textReceived, [events, &link](const QString& text) {
        *events << "T:" + text;
        const qint64 size = PanelLink::ParseSize(text);
        if (size >= 0)
            link.ExpectData(size);   // as a dialog does after it answered "ready"
    });
    QObject::connect(&link, &PanelLink::dataReceived, [events](const QByteArray& block, bool last) {
        *events << "D:" + QString::fromLatin1(block.toHex()) + (last ? "|" : "");
    });
    QObject::connect(&link, &PanelLink::protocolError, [events] { *events << "E"; });
    link.setProperty("events", QVariant::fromValue<void*>(events));
    return {};
}

QStringList Taken(PanelLink& link)
{
    auto* events = static_cast<QStringList*>(link.property("events").value<void*>());
    const QStringList copy = *events;
    delete events;
    return copy;
}

// A client that behaves like a panel: answers "CheckVersion" with `answer`
// (nothing when empty).
class FakePanel : public QTcpSocket
{
public:
    explicit FakePanel(const QByteArray& answer) : m_Answer(answer)
    {
        connect(this, &QTcpSocket::readyRead, this, [this] {
            m_Received += readAll();
            if (m_Received.contains(QByteArray("CheckVersion") + '\0') && !m_Answer.isEmpty() && !m_Answered) {
                m_Answered = true;
                write(m_Answer);
            }
        });
    }
    QByteArray m_Received;

private:
    QByteArray m_Answer;
    bool m_Answered = false;
};

} // namespace

class TstPanelLink : public QObject
{
    Q_OBJECT

private slots:
    void readsMessagesWholeHoweverTheyArrive_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("events");
        const QByteArray two = QByteArray("ready\0finish\0", 13);
        QTest::newRow("one text") << QList<QByteArray>{QByteArray("finish\0", 7)} << QStringList{"T:finish"};
        QTest::newRow("a text in two pieces")
            << QList<QByteArray>{"fin", QByteArray("ish\0", 4)} << QStringList{"T:finish"};
        QTest::newRow("two texts in one piece") << QList<QByteArray>{two} << QStringList{"T:ready", "T:finish"};
        QList<QByteArray> bytes;
        for (char c : two)
            bytes << QByteArray(1, c);
        QTest::newRow("byte by byte") << bytes << QStringList{"T:ready", "T:finish"};
        // data that reads "close" or holds zero bytes is data, and the text after it is a text
        QTest::newRow("size, data and the next text together")
            << QList<QByteArray>{QByteArray("7\0clo\0se", 8), QByteArray("\0ok\0", 4)}
            << QStringList{"T:7", "D:636c6f00" "7365", "D:00|", "T:ok"};
        QTest::newRow("data of length zero") << QList<QByteArray>{QByteArray("0\0next\0", 7)}
                                             << QStringList{"T:0", "T:next"};
        QTest::newRow("a text too long to be one")
            << QList<QByteArray>{QByteArray(300, 'x')} << QStringList{"E"};
        QTest::newRow("a text ending too late")
            << QList<QByteArray>{QByteArray(256, 'x') + '\0'} << QStringList{"E"};
        QTest::newRow("the longest text") << QList<QByteArray>{QByteArray(255, 'x') + '\0'}
                                          << QStringList{"T:" + QString(255, 'x')};
    }
    void readsMessagesWholeHoweverTheyArrive()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, events);
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        Events(link);
        for (const QByteArray& piece : pieces)
            device.Feed(piece);
        QStringList got = Taken(link);
        // "D:" pieces may be cut differently by the arrival; compare joined data
        QCOMPARE(got.join(','), events.join(','));
    }

    void sizesAreDigitsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("size");
        QTest::newRow("plain") << "1048576" << qint64(1048576);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("sign") << "-5" << qint64(-1);
        QTest::newRow("blank") << " 5" << qint64(-1);
        QTest::newRow("word") << "ready" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("too many digits") << QString(19, '9') << qint64(-1);
    }
    void sizesAreDigitsOnly()
    {
        QFETCH(QString, text);
        QFETCH(qint64, size);
        QCOMPARE(PanelLink::ParseSize(text), size);
    }

    void sendsTextsWithTheirEndAndFilesWhole()
    {
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        QVERIFY(link.SendText("download"));
        QCOMPARE(device.m_Out, QByteArray("download\0", 9));
        device.m_Out.clear();

        QByteArray content(300 * 1024, Qt::Uninitialized);
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7);
        QBuffer file(&content);
        file.open(QIODevice::ReadOnly);
        QVERIFY(link.SendData(&file, content.size()));
        QCOMPARE(device.m_Out, content);

        link.SetDevice(nullptr);
        QVERIFY(!link.SendText("stop"));
    }

    void aFileThatEndsEarlyFailsTheSend()
    {
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        QByteArray content(10, 'a');
        QBuffer file(&content);
        file.open(QIODevice::ReadOnly);
        QSignalSpy failed(&link, &PanelLink::sendFailed);
        QVERIFY(link.SendData(&file, 20));
        QCOMPARE(failed.count(), 1);
    }

    void theServerTakesAPeerThatAnswersLikeAPanel()
    {
        PanelServer server;
        server.SetHandshakeTimeout(300);
        QString error;
        QVERIFY2(server.Listen(0, error), qPrintable(error));
        const quint16 port = server.findChild<QTcpServer*>()->serverPort();
        QSignalSpy connected(&server, &PanelServer::panelConnected);
        QSignalSpy disconnected(&server, &PanelServer::panelDisconnected);

        // a peer that says nothing is sent away, and is no panel
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(silent.waitForConnected(2000));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(connected.count(), 0);

        // one that answers with a refusal is no panel either
        FakePanel refusing(QByteArray("error\0", 6));
        refusing.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(refusing.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(connected.count(), 0);

        FakePanel panel(QByteArray("QN07000-V109\0", 13));
        panel.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 3000);
        QCOMPARE(connected.at(0).at(0).toString(), QString("127.0.0.1"));
        QCOMPARE(connected.at(0).at(1).toString(), QString("QN07000-V109"));
        QVERIFY(server.HasPanel());

        // during a transfer nobody else gets in, not even a panel
        server.SetBusy(true);
        FakePanel intruder(QByteArray("QN07000-V109\0", 13));
        intruder.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(panel.state(), QAbstractSocket::ConnectedState);
        QVERIFY(!intruder.m_Received.contains("CheckVersion"));

        // the messages reach the panel that answered
        QVERIFY(server.Link()->SendText("download"));
        QTRY_VERIFY_WITH_TIMEOUT(panel.m_Received.endsWith(QByteArray("download\0", 9)), 3000);

        server.SetBusy(false);
        server.DisconnectPanel();
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 3000);
        QVERIFY(!server.HasPanel());
    }
};

QTEST_MAIN(TstPanelLink)
#include "tst_panellink.moc"
