// The online-emulation settings dialog driven as a user drives it: what it
// shows of the project and of the connections it uses, the ports it offers
// and picks first, the checks of Run and the three texts it hands back.
#include "CommConnect.h"
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HConnect.h"
#include "HMIParam.h"
#include "OnlineEmulSetDlg.h"
#include "TestAppDir.h"
#include "TestRoot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Each test works on a fresh project root, a fake message service and a port list set up by
// init(). A test marks connections as in use with Use() and sets the ports, and only then calls
// Open(), so the dialog is built from the finished state. Widgets are found by object name, and
// Press() clicks a button and reports the dialog's result. The outcome is read from the three
// caller strings held here and from the messages the fake service recorded.
class TestOnlineEmulSetDlg : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    // The dialog carries WA_DeleteOnClose and may delete itself. The pointer then turns null, and
    // the delete in cleanup() does nothing.
    QPointer<OnlineEmulSetDlg> m_Dlg;
    // Read through the hook set in initTestCase() when the dialog asks for ports, so a test
    // changes this list before Open().
    QStringList m_Ports;
    // What the caller passes in; a dialog that does not run keeps them.
    QString m_Com1 = "old 1";
    QString m_Com2 = "old 2";
    QString m_Net = "old net";

    // The number indexes connects directly: 1 and 2 are the serial connections, 3 the Ethernet
    // one. The reference reaches into the project itself, so assignments change what the dialog
    // shows.
    HConnect& Connection(int number) { return *m_Root->commConnect->connects[number]; }

    // The project's serial connections 1 and 2 and its Ethernet connection
    // in use or not.
    void Use(bool com1, bool com2, bool net)
    {
        Connection(1).enabled = com1;
        Connection(2).enabled = com2;
        Connection(3).enabled = net;
    }

    OnlineEmulSetDlg* Open()
    {
        // The dialog writes its results into these members on an accepted Run, so they have to
        // outlive it.
        m_Dlg = new OnlineEmulSetDlg(m_Com1, m_Com2, m_Net);
        return m_Dlg;
    }

    template<typename T>
    T* W(const char* name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }

    QString Text(const char* edit) const { return W<QLineEdit>(edit)->text(); }
    // A box with nothing selected gives an empty text, which is what "" stands for in the port
    // columns.
    QString Port(const char* box) const { return W<QComboBox>(box)->currentText(); }

    QStringList TabTitles() const
    {
        QStringList titles;
        auto* tabs = W<QTabWidget>("tabwOnlineEmulSet");
        // count() includes tabs that are merely hidden, so an unused connection's tab has to be
        // gone from the widget for the titles to match.
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        return titles;
    }

    // Presses a button; true when the dialog was accepted.
    bool Press(const char* button)
    {
        // The spy has to be connected before the click, because click() runs the button's handler
        // before it returns.
        QSignalSpy finished(m_Dlg.data(), &QDialog::finished);
        W<QPushButton>(button)->click();
        // False covers two cases: no finished signal, as after a refused Run, and a finished
        // dialog with another result, as after Exit.
        return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        OnlineEmulSetDlg::pcSerialPorts = [this] { return m_Ports; };
    }

    // The hook is static and its lambda holds this object, so it must not outlast the test.
    void cleanupTestCase() { OnlineEmulSetDlg::pcSerialPorts = nullptr; }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        m_Ports = QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
        // An accepted Run in an earlier row has overwritten these strings, so each row needs them
        // put back.
        m_Com1 = "old 1";
        m_Com2 = "old 2";
        m_Net = "old net";
        // The number in every text makes a mix-up between connections visible. The tab titles and
        // warnings expected below, such as Link 2, come from here.
        for (int number = 1; number <= 3; ++number) {
            Connection(number).name = QString("Link %1").arg(number);
            Connection(number).firm = QString("Firm %1").arg(number);
            Connection(number).model = QString("Model %1").arg(number);
        }
    }

    void cleanup()
    {
        // The dialog is deleted while the project it was opened on still exists; the root is
        // closed last.
        delete m_Dlg;
        m_Ui.reset();
        CloseTestRoot(m_Root);
    }

    void showsTheProject()
    {
        g_CurPrjName = "Line 4";
        m_Root->hmiParam->model = "QN10100";
        m_Root->hmiParam->orientation = 1;
        Use(true, false, false);
        Open();
        QCOMPARE(m_Dlg->windowTitle(), QString("在线仿真配置"));
        QVERIFY(m_Dlg->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!(m_Dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_Dlg->minimumSize(), m_Dlg->maximumSize());
        QCOMPARE((QStringList{Text("editPrjName"), Text("editHMIModel"), Text("editHMIDirection"),
                              Text("editPrjVersion")}),
                 (QStringList{"Line 4", "QN10100", "90°", g_AppVersion}));
        // The search is recursive and would also find the inner line edit of an editable combo
        // box, so this covers the pages of the tabs too.
        for (QLineEdit* edit : m_Dlg->findChildren<QLineEdit*>())
            QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
        // Only connection 1 is in use here, yet the fields of all three are expected to be filled.
        QCOMPARE((QStringList{Text("editCOM1Firm"), Text("editCOM1Model"), Text("editCOM2Firm"),
                              Text("editCOM2Model"), Text("editNetFirm"), Text("editNetModel")}),
                 (QStringList{"Firm 1", "Model 1", "Firm 2", "Model 2", "Firm 3", "Model 3"}));
        auto* com1 = W<QComboBox>("cbCOM1Name");
        QCOMPARE(com1->count(), 3);
        QCOMPARE(com1->itemText(2), QString("/dev/ttyUSB1"));
        QCOMPARE(W<QComboBox>("cbNetName")->count(), 1);
    }

    // The tabs of the connections in use, titled by their names, and the
    // ports they start on.
    void tabsAndFirstPorts_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<bool>("com1");
        QTest::addColumn<bool>("com2");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("port1");
        QTest::addColumn<QString>("port2");
        const QStringList three{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
        QTest::newRow("both serial connections")
            << three << true << true << true << QStringList{"基本", "Link 1", "Link 2", "Link 3"} << "/dev/ttyS0"
            << "/dev/ttyUSB0";
        QTest::newRow("connection 1 only")
            << three << true << false << false << QStringList{"基本", "Link 1"} << "/dev/ttyS0" << "";
        // Starting ports go in list order to the serial connections in use. Connection 2 gets
        // /dev/ttyUSB0 when connection 1 has taken /dev/ttyS0, but /dev/ttyS0 when it is alone.
        QTest::newRow("connection 2 only gets the first port")
            << three << false << true << false << QStringList{"基本", "Link 2"} << "" << "/dev/ttyS0";
        // Connection 1 takes the only port and connection 2 starts with none selected. The port
        // can still be chosen for it, as a row of run_data() does.
        QTest::newRow("one port for two connections")
            << QStringList{"/dev/ttyS0"} << true << true << false << QStringList{"基本", "Link 1", "Link 2"}
            << "/dev/ttyS0" << "";
        QTest::newRow("no port") << QStringList() << true << true << false
                                 << QStringList{"基本", "Link 1", "Link 2"} << "" << "";
        QTest::newRow("Ethernet only") << three << false << false << true << QStringList{"基本", "Link 3"} << ""
                                       << "";
        QTest::newRow("nothing in use") << three << false << false << false << QStringList{"基本"} << "" << "";
    }

    void tabsAndFirstPorts()
    {
        QFETCH(QStringList, ports);
        QFETCH(bool, com1);
        QFETCH(bool, com2);
        QFETCH(bool, net);
        m_Ports = ports;
        Use(com1, com2, net);
        QFETCH(QStringList, tabs);
        QFETCH(QString, port1);
        QFETCH(QString, port2);
        Open();
        QCOMPARE(TabTitles(), tabs);
        QCOMPARE(Port("cbCOM1Name"), port1);
        QCOMPARE(Port("cbCOM2Name"), port2);
    }

    // Run hands the ports back only when every connection in use has one of
    // its own; otherwise it says what is wrong and stays open.
    void run_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<bool>("com1");
        QTest::addColumn<bool>("com2");
        QTest::addColumn<QString>("choose1");  // "" keeps the box as it starts
        QTest::addColumn<QString>("choose2");
        QTest::addColumn<QString>("warning");  // "" when Run accepts
        QTest::addColumn<QStringList>("handed");
        const QStringList three{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
        // These are the texts from init(): a refused Run must leave all three alone, the Ethernet
        // one included.
        const QStringList kept{"old 1", "old 2", "old net"};
        QTest::newRow("the first ports") << three << true << true << "" << "" << ""
                                         << QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "以太网口"};
        QTest::newRow("chosen ports") << three << true << true << "/dev/ttyUSB1" << "/dev/ttyS0" << ""
                                      << QStringList{"/dev/ttyUSB1", "/dev/ttyS0", "以太网口"};
        QTest::newRow("the same port twice") << three << true << true << "/dev/ttyUSB0" << "/dev/ttyUSB0"
                                             << "不同连接不能使用同一串口!" << kept;
        QTest::newRow("connection 2 without a port")
            << QStringList{"/dev/ttyS0"} << true << true << "" << "" << "请为连接 Link 2 指定一个串口!" << kept;
        QTest::newRow("no port for connection 1")
            << QStringList() << true << false << "" << "" << "请为连接 Link 1 指定一个串口!" << kept;
        QTest::newRow("one port, then the same for both")
            << QStringList{"/dev/ttyS0"} << true << true << "" << "/dev/ttyS0" << "不同连接不能使用同一串口!" << kept;
        // Acceptance replaces the old serial texts with empty ones rather than leaving them.
        QTest::newRow("no serial connection in use")
            << QStringList() << false << false << "" << "" << "" << QStringList{"", "", "以太网口"};
        QTest::newRow("an unused connection hands back no port")
            << three << false << true << "" << "" << "" << QStringList{"", "/dev/ttyS0", "以太网口"};
    }

    void run()
    {
        QFETCH(QStringList, ports);
        QFETCH(bool, com1);
        QFETCH(bool, com2);
        QFETCH(QString, choose1);
        QFETCH(QString, choose2);
        QFETCH(QString, warning);
        QFETCH(QStringList, handed);
        m_Ports = ports;
        // Ethernet is in use in every row, so each accepted row expects its port name as the third
        // text.
        Use(com1, com2, true);
        Open();
        // On a box that is not editable, setCurrentText() selects only a text already in the list,
        // so a chosen port must also appear in the row's ports.
        if (!choose1.isEmpty())
            W<QComboBox>("cbCOM1Name")->setCurrentText(choose1);
        if (!choose2.isEmpty())
            W<QComboBox>("cbCOM2Name")->setCurrentText(choose2);
        QCOMPARE(Press("btnRun"), warning.isEmpty());
        // Comparing whole lists also proves that a refusal gives exactly one message, which
        // first() below relies on.
        QCOMPARE(m_Ui->MessageTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        if (!warning.isEmpty()) {
            QCOMPARE(m_Ui->messages.first().title, QString("警告"));
            QCOMPARE(m_Ui->messages.first().icon, QMessageBox::Warning);
            QVERIFY(m_Dlg);
        }
        QCOMPARE((QStringList{m_Com1, m_Com2, m_Net}), handed);
    }

    void cancelKeepsTheCallersTexts()
    {
        Use(true, true, true);
        Open();
        QVERIFY(!Press("btnExit"));
        QCOMPARE((QStringList{m_Com1, m_Com2, m_Net}), (QStringList{"old 1", "old 2", "old net"}));
        QVERIFY(m_Ui->messages.isEmpty());
    }

    // The Ethernet text is the interface language's, as are the dialog's.
    void englishTexts()
    {
        ScopedTranslation english;
        QVERIFY(english.Loaded());
        Use(true, true, true);
        Open();
        const QString title = m_Dlg->windowTitle();
        // Index 0 is /dev/ttyS0, where connection 1 already starts, so Run must refuse. Index 1,
        // /dev/ttyUSB0, then lets the same dialog accept.
        W<QComboBox>("cbCOM2Name")->setCurrentIndex(0);
        const bool accepted = Press("btnRun");
        const QStringList messages = m_Ui->MessageTexts();
        W<QComboBox>("cbCOM2Name")->setCurrentIndex(1);
        const bool acceptedAfter = Press("btnRun");
        // Everything is gathered into locals before this point, so the checks run with the
        // translation already removed.
        english.Remove();
        QCOMPARE(title, QString("Online Emulator Config"));
        QVERIFY(!accepted);
        QCOMPARE(messages, QStringList{"Different connections cannot use the same serial port!"});
        QVERIFY(acceptedAfter);
        QCOMPARE(m_Net, QString("Ethernet Port"));
    }
};

QTEST_MAIN(TestOnlineEmulSetDlg)
#include "tst_onlineemulsetdlg.moc"
