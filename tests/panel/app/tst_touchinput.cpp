// The runtime's touches from a named pipe (the whole-program tests' way to
// press its screen objects): lines written to the pipe reach the widget
// under the finger through the window, a press and release there click it,
// a window over the host window takes the touches that land on it,
// and a line that is no touch (unknown word, missing or bad coordinates)
// delivers nothing.
#include "TouchInput.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestTouchInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    QString m_Pipe;

    void WritePipe(const QByteArray& bytes)
    {
        const int fd = ::open(QFile::encodeName(m_Pipe).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }

    // A window of 200 x 100 with a button at (10, 10), 80 x 30.
    static QPushButton* Window(QWidget& window)
    {
        window.resize(200, 100);
        auto* button = new QPushButton(QStringLiteral("B"), &window);
        button->setGeometry(10, 10, 80, 30);
        window.show();
        return button;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Pipe = m_Dir.filePath("touches");
        QCOMPARE(::mkfifo(QFile::encodeName(m_Pipe).constData(), 0600), 0);
    }

    void clicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("clicks");
        QTest::newRow("on the button") << QPoint(50, 25) << 1;
        QTest::newRow("beside it") << QPoint(150, 80) << 0;
    }

    void clicks()
    {
        QFETCH(QPoint, at);
        QFETCH(int, clicks);
        QWidget window;
        QPushButton* button = Window(window);
        TouchInput input(&window, m_Pipe);
        QSignalSpy clicked(button, &QPushButton::clicked);
        const QByteArray point = QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y());
        QVERIFY(input.Deliver("press " + point));
        QVERIFY(input.Deliver("release " + point));
        QCOMPARE(clicked.count(), clicks);
    }

    // A window over the host window (a keyboard, a message box) takes the
    // touches that land on it; beside it they reach the host window.
    void aWindowOverTheHostTakesItsTouches_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("overClicks");
        QTest::addColumn<int>("hostClicks");
        QTest::newRow("on the window's button") << QPoint(130, 60) << 1 << 0;
        QTest::newRow("on the host's button beside it") << QPoint(50, 25) << 0 << 1;
    }

    void aWindowOverTheHostTakesItsTouches()
    {
        QFETCH(QPoint, at);
        QFETCH(int, overClicks);
        QFETCH(int, hostClicks);
        QWidget host;
        QPushButton* hostButton = Window(host);
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // 80 x 60 at (100, 40) of the host window, its button filling it
        QWidget over(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        over.setGeometry(QRect(host.mapToGlobal(QPoint(100, 40)), QSize(80, 60)));
        auto* overButton = new QPushButton(QStringLiteral("K"), &over);
        overButton->setGeometry(0, 0, 80, 60);
        over.show();
        QVERIFY(QTest::qWaitForWindowExposed(&over));
        TouchInput input(&host, m_Pipe);
        QSignalSpy overClicked(overButton, &QPushButton::clicked);
        QSignalSpy hostClicked(hostButton, &QPushButton::clicked);
        const QByteArray point = QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y());
        QVERIFY(input.Deliver("press " + point));
        QVERIFY(input.Deliver("release " + point));
        QCOMPARE(overClicked.count(), overClicks);
        QCOMPARE(hostClicked.count(), hostClicks);
    }

    void noTouch_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("unknown word") << QByteArray("tap 50 25");
        QTest::newRow("one coordinate") << QByteArray("press 50");
        QTest::newRow("not a number") << QByteArray("press 50 y");
        QTest::newRow("a word more") << QByteArray("press 50 25 1");
    }

    void noTouch()
    {
        QFETCH(QByteArray, line);
        QWidget window;
        QPushButton* button = Window(window);
        TouchInput input(&window, m_Pipe);
        QSignalSpy pressed(button, &QPushButton::pressed);
        QVERIFY(!input.Deliver(line));
        QCOMPARE(pressed.count(), 0);
    }

    // Lines come in pieces and several at once; a writer that goes ends nothing.
    void throughThePipe()
    {
        QWidget window;
        QPushButton* button = Window(window);
        new TouchInput(&window, m_Pipe);
        QSignalSpy clicked(button, &QPushButton::clicked);
        WritePipe("pre");
        WritePipe("ss 20 20\nrelease 20 20\n");
        QTRY_COMPARE(clicked.count(), 1);
        WritePipe("press 20 20\nrelease 20 20\n");
        QTRY_COMPARE(clicked.count(), 2);
    }
};

QTEST_MAIN(TestTouchInput)
#include "tst_touchinput.moc"
