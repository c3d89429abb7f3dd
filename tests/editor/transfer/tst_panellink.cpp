// The editor's side of the link to a panel: replies, which have no end mark,
// read whole however the bytes arrive and never cut short, and the TCP
// server that takes only a peer answering like a panel, one at a time.
#include "PanelLink.h"
#include "PanelServer.h"
#include "TransferProtocol.h"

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
        if (size > 0)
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
            if (m_Received.contains("CheckVersion") && !m_Answer.isEmpty() && !m_Answered) {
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
    void readsRepliesWholeHoweverTheyArrive_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("sizeOrText");   // besides the words: a size ("size") or any text ("text")
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("atOnce");   // what the link delivers before any silence
        QTest::addColumn<QStringList>("events");   // all it delivers once the link is silent
        const QStringList finish{"finish", "error", "empty", "downloading"};
        const QStringList size{"error", "0", "empty", "prohibit", "close"};
        const QStringList text{"error", "empty", "downloading"};
        using L = QList<QByteArray>;
        QTest::newRow("a word") << finish << false << L{"finish"} << QStringList{"T:finish"}
                                << QStringList{"T:finish"};
        QTest::newRow("a word in two pieces") << finish << false << L{"fin", "ish"} << QStringList{"T:finish"}
                                              << QStringList{"T:finish"};
        QTest::newRow("byte by byte") << finish << false << L{"f", "i", "n", "i", "s", "h"}
                                      << QStringList{"T:finish"} << QStringList{"T:finish"};
        QTest::newRow("a word's start waits for its rest, also across a silence")
            << finish << false << L{"fin"} << QStringList() << QStringList();
        QTest::newRow("a text the step does not wait for") << finish << false << L{"start"}
                                                           << QStringList{"T:start"} << QStringList{"T:start"};
        QTest::newRow("two words together") << QStringList{"ready", "finish"} << false << L{"readyfinish"}
                                            << QStringList{"T:ready", "T:finish"}
                                            << QStringList{"T:ready", "T:finish"};
        QTest::newRow("a version text ends with the silence")
            << text << true << L{"QN07000-V1", "09"} << QStringList() << QStringList{"T:QN07000-V109"};
        QTest::newRow("a refusal where any text may come") << text << true << L{"error"} << QStringList()
                                                           << QStringList{"T:error"};
        QTest::newRow("a size ends with the silence")
            << size << true << L{"104", "8576"} << QStringList() << QStringList{"T:1048576"};
        QTest::newRow("0 may be the start of a size") << size << true << L{"0"} << QStringList()
                                                      << QStringList{"T:0"};
        QTest::newRow("a size with a letter is no size") << size << true << L{"12a"} << QStringList{"T:12a"}
                                                         << QStringList{"T:12a"};
        // a zero byte after a reply ends it, for a panel that sends one
        QTest::newRow("a zero byte ends a reply") << size << true << L{QByteArray("1234\0", 5)}
                                                  << QStringList{"T:1234"} << QStringList{"T:1234"};
        QTest::newRow("a reply too long to be one") << text << true << L{QByteArray(300, 'x')}
                                                    << QStringList{"E"} << QStringList{"E"};
        QTest::newRow("the longest reply") << text << true << L{QByteArray(255, 'x')} << QStringList()
                                           << QStringList{"T:" + QString(255, 'x')};
    }
    void readsRepliesWholeHoweverTheyArrive()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, sizeOrText);
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, events);
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        PanelLink::Replies replies;
        replies.words = words;
        replies.size = sizeOrText && words.contains("0");
        replies.anyText = sizeOrText && !replies.size;
        link.Expect(replies);
        Events(link);
        for (const QByteArray& piece : pieces)
            device.Feed(piece);
        QCOMPARE(static_cast<QStringList*>(link.property("events").value<void*>())->join(','), atOnce.join(','));
        QTest::qWait(TransferProtocol::TextSilenceMs * 2);
        QCOMPARE(Taken(link).join(','), events.join(','));
    }

    // Where a version text is awaited, a late answer to a download given up
    // earlier ("finish" of an install that ended after the editor stopped
    // waiting) that comes before it is dropped, not read as part of it.
    void lateAnswersBeforeAVersionText_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("events");
        using L = QList<QByteArray>;
        QTest::newRow("glued to the model") << L{"finishQN07000-V109"} << QStringList{"T:QN07000-V109"};
        QTest::newRow("split inside the late word") << L{"fin", "ishQN07000-V109"} << QStringList{"T:QN07000-V109"};
        QTest::newRow("several") << L{"readystartfinishV109,V100,V109"} << QStringList{"T:V109,V100,V109"};
        QTest::newRow("alone") << L{"finish"} << QStringList();
        QTest::newRow("the model alone") << L{"QN07000-V109"} << QStringList{"T:QN07000-V109"};
        QTest::newRow("a refusal stays one") << L{"error"} << QStringList{"T:error"};
    }
    void lateAnswersBeforeAVersionText()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, events);
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        PanelLink::Replies replies;
        replies.words = QStringList{"error", "empty", "downloading"};
        replies.anyText = true;
        replies.late = QStringList{"finish", "start", "ready"};
        link.Expect(replies);
        Events(link);
        for (const QByteArray& piece : pieces)
            device.Feed(piece);
        QTest::qWait(TransferProtocol::TextSilenceMs * 2);
        QCOMPARE(Taken(link).join(','), events.join(','));
    }

    // A busy panel may pause inside a word for longer than the silence that
    // ends open replies: the word is whole once its rest comes, and a start
    // that does not go on is a reply of its own.
    void aWordSplitBySilence_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");   // a silence after each
        QTest::addColumn<QStringList>("events");
        using L = QList<QByteArray>;
        QTest::newRow("rest after a silence") << L{"fin", "ish"} << QStringList{"T:finish"};
        QTest::newRow("rest after two silences") << L{"f", "ini", "sh"} << QStringList{"T:finish"};
        QTest::newRow("a start, then another reply") << L{"fin", "error"} << QStringList{"T:fin", "T:error"};
        QTest::newRow("a start, then a stray text") << L{"dow", "x"} << QStringList{"T:dow", "T:x"};
    }
    void aWordSplitBySilence()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, events);
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        PanelLink::Replies replies;
        replies.words = QStringList{"finish", "error", "empty", "downloading"};
        link.Expect(replies);
        Events(link);
        for (const QByteArray& piece : pieces) {
            device.Feed(piece);
            QTest::qWait(TransferProtocol::TextSilenceMs * 2);
        }
        QCOMPARE(Taken(link).join(','), events.join(','));
    }

    // An event loop held up at every turn for longer than the silence (a
    // busy editor) brings the silence timer late each time, and a late
    // timer does not end a reply: its rest may not have been read yet. The
    // rest that comes at a later turn still joins it, and once nothing has
    // been read for a while by the wall clock the reply is taken, the loop
    // as late as ever.
    void aSilenceIsSeenWhileTheLoopStaysLate_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");   // one at each turn of the held loop
        QTest::addColumn<QStringList>("events");
        using L = QList<QByteArray>;
        QTest::newRow("a size") << L{"1048576"} << QStringList{"T:1048576"};
        QTest::newRow("a size whose rest comes a turn later") << L{"104", "8576"} << QStringList{"T:1048576"};
    }
    void aSilenceIsSeenWhileTheLoopStaysLate()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, events);
        // Each turn holds the loop for this long, late enough for the
        // silence timer to be taken as late.
        constexpr int turnMs = TransferProtocol::TextSilenceMs * 7 / 4;
        // The rest must come within the time the link waits with nothing
        // read: a machine that held the loop longer than that on top of the
        // turn makes the row again.
        constexpr int restWithinMs = TransferProtocol::TextSilenceMs * 4;
        for (int run = 1;; ++run) {
            FeedDevice device;
            PanelLink link;
            link.SetDevice(&device);
            PanelLink::Replies replies;
            replies.words = QStringList{"error", "0", "empty", "prohibit", "close"};
            replies.size = true;
            link.Expect(replies);
            QStringList taken;
            connect(&link, &PanelLink::textReceived, [&taken](const QString& text) { taken << "T:" + text; });
            QElapsedTimer clock;
            qint64 restMs = 0;
            int turn = 0;
            QTimer holder;
            holder.setInterval(0);
            connect(&holder, &QTimer::timeout, [&] {
                if (turn < pieces.size()) {
                    if (turn == 0)
                        clock.start();
                    else
                        restMs = clock.elapsed();
                    device.Feed(pieces.at(turn));
                }
                ++turn;
                QThread::msleep(turnMs);
            });
            holder.start();
            const bool came = QTest::qWaitFor([&] { return !taken.isEmpty(); }, 10000);
            holder.stop();
            if (restMs > restWithinMs && run < 3) {
                qInfo("made again: the rest came %lld ms after the start", restMs);
                continue;
            }
            QVERIFY2(came, "no reply was taken while the loop stayed late");
            QCOMPARE(taken.join(','), events.join(','));
            break;
        }
    }

    // Data is counted: whatever it reads, the reply after it is read anew.
    void dataIsCounted()
    {
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        PanelLink::Replies finish;
        finish.words = QStringList{"finish", "error"};
        link.Expect(finish);
        Events(link);
        link.ExpectData(7);
        device.Feed(QByteArray("clo\0se", 6));
        device.Feed(QByteArray("\0finish", 7));
        QCOMPARE(Taken(link), (QStringList{"D:636c6f007365", "D:00|", "T:finish"}));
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

    void sendsTextsAsTheyStandAndFilesWhole()
    {
        FeedDevice device;
        PanelLink link;
        link.SetDevice(&device);
        QVERIFY(link.SendText("download"));
        QCOMPARE(device.m_Out, QByteArray("download"));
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
        FakePanel refusing("error");
        refusing.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(refusing.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(connected.count(), 0);

        FakePanel panel("QN07000-V109");
        panel.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 3000);
        QCOMPARE(connected.at(0).at(0).toString(), QString("127.0.0.1"));
        QCOMPARE(connected.at(0).at(1).toString(), QString("QN07000-V109"));
        QVERIFY(server.HasPanel());

        // during a transfer nobody else gets in, not even a panel
        server.SetBusy(true);
        FakePanel intruder("QN07000-V109");
        intruder.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(panel.state(), QAbstractSocket::ConnectedState);
        QVERIFY(!intruder.m_Received.contains("CheckVersion"));

        // the messages reach the panel that answered
        QVERIFY(server.Link()->SendText("download"));
        QTRY_VERIFY_WITH_TIMEOUT(panel.m_Received.endsWith("download"), 3000);

        server.SetBusy(false);
        server.DisconnectPanel();
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 3000);
        QVERIFY(!server.HasPanel());
    }
};

QTEST_MAIN(TstPanelLink)
#include "tst_panellink.moc"
