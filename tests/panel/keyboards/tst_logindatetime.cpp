// The login and date-time dialogs and the host's serving of the mailbox:
// login with right, wrong and master passwords typed on the ASCII keyboard
// through the user administration, the date and time set through the clock
// service (its commands recorded, never run), the order in which the host
// builds, centres, shows and announces dialogs and keyboards, and their end
// with the frame page.
#include "ClockCon.h"
#include "CommandRecorder.h"
#include "DataSave.h"
#include "KeyBuff.h"
#include "KeyTaps.h"
#include "KeyboardHost.h"
#include "LogVarEvent.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SetDateTime.h"
#include "SpcData.h"
#include "UserLogin.h"
#include "UserRight.h"
#include "Utility.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace KeyTaps;

class TestLoginDateTime : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    KeyboardPage m_Keyboards;
    CommandRecorder m_Commands;
    bool m_ShownAtAnnounce = false;
    int m_Announced = 0;

    void StartUsers(const QString& master, bool withUsers)
    {
        QByteArray words(60, '\0');
        QDataStream w(&words, QIODevice::ReadOnly);
        PanelFormat::Pin(w);
        QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        g_DataSave = DataSave();
        g_DataSave.Init(w);
        PanelFiles::Users section;
        section.master = master;
        for (int i = 0; i < 8; ++i)
            section.users.append({qint8(1 << i), QString("user%1").arg(i), QString("pw%1").arg(i), withUsers && i < 3});
        const QByteArray bytes = PanelFiles::Bytes([&](QDataStream& s) { PanelFiles::WriteUsers(s, section); });
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(g_UserRight.Init(s));
    }

    QWidget* Serve()
    {
        return m_Keyboards.Serve([this] {
            ++m_Announced;
            const QList<QWidget*> children =
                m_Keyboards.Page()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            m_ShownAtAnnounce = !children.isEmpty() && children.last()->isVisible();
        });
    }

    static void Click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static QPushButton* Button(QWidget* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(QLatin1String(name));
    }

    // Opens the password keyboard from the login, types text and confirms.
    void EnterPassword(QWidget* login, const QString& text)
    {
        Click(Button(login, "password"));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::AsciiKeyboard));
        QPointer<QWidget> keyboard = Serve();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->objectName(), QString("ASCIIKey"));
        TapKeys(keyboard, {"ABC"});   // the lower-case letters
        for (const QChar c : text)
            TapKeys(keyboard, {QString(c)});
        QCOMPARE(Text(keyboard), QString(text.size(), '*'));
        TapKeys(keyboard, {"Enter"});
        Settle();
        QVERIFY(keyboard.isNull());
    }

    // Up arrow of a date or time edit, as the operator touches it.
    static void StepUp(QAbstractSpinBox* edit)
    {
        QStyleOptionSpinBox option;
        option.initFrom(edit);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.buttonSymbols = edit->buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, edit);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, up.center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
        // the operation log, for the login entries
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile logParam(Utility::s_PathFileFolder + "/LogParam");
        QVERIFY(logParam.open(QIODevice::WriteOnly));
        logParam.write(PanelFiles::LogParam());
    }

    void cleanupTestCase()
    {
        ProcessRunner::SetInstance(nullptr);
    }

    void init()
    {
        m_Keyboards.Begin();
        m_Commands.Clear();
        m_Announced = 0;
    }

    void cleanup()
    {
        m_Keyboards.End();
    }

    void login_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("loggedIn");   // empty: refused

        QTest::newRow("first user") << "master" << 0 << "pw0" << "user0";
        QTest::newRow("third user") << "master" << 2 << "pw2" << "user2";
        QTest::newRow("another user's password") << "master" << 1 << "pw2" << "";
        QTest::newRow("wrong password") << "master" << 1 << "pw" << "";
        QTest::newRow("master password") << "master" << 1 << "master" << "user1";
        QTest::newRow("no master password") << "" << 1 << "" << "";
    }

    void login()
    {
        QFETCH(QString, master);
        QFETCH(int, user);
        QFETCH(QString, password);
        QFETCH(QString, loggedIn);
        StartUsers(master, true);
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QPointer<QWidget> login = Serve();
        QVERIFY(login);
        QCOMPARE(login->objectName(), QString("Userlogin"));
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(11));
        auto* users = login->findChild<QComboBox*>("users");
        QCOMPARE(users->count(), 3);
        for (int i = 0; i < user; ++i)
            QTest::keyClick(users, Qt::Key_Down);
        QCOMPARE(users->currentText(), QString("user%1").arg(user));

        EnterPassword(login, password);
        QVERIFY(QTest::currentTestFailed() == false);
        // the users' start made the database folder afresh
        QVERIFY(g_LogVarEvent.Init());
        SpcData::Writer(SysReg::OperationLogOn, 1);
        // the dialog shows no password, whatever was typed
        QCOMPARE(Button(login, "password")->text(), QString("* * * * * * * *"));
        Click(Button(login, "confirm"));
        Settle();
        QCOMPARE(g_UserRight.GetCurUserName(), loggedIn);
        if (loggedIn.isEmpty()) {
            // refused as often as confirmed, the dialog stays
            Click(Button(login, "confirm"));
            Settle();
            QVERIFY(login);
            QCOMPARE(Button(login, "password")->styleSheet(), QString("background-color: red"));
            QCOMPARE(g_KeyBuff.GetSysKey(), quint8(11));
            Click(Button(login, "exit"));
            Settle();
        }
        QVERIFY(login.isNull());
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        // a login is logged with its user; a refusal is not
        QSqlQuery log(g_LogVarEvent.GetLogDB());
        QVERIFY(log.exec("select logid, user, content from HsLogTable"));
        QStringList entries;
        while (log.next())
            entries << QString("%1 %2 %3").arg(log.value(0).toInt()).arg(log.value(1).toString(), log.value(2).toString());
        QCOMPARE(entries, loggedIn.isEmpty() ? QStringList() : QStringList{"6000 " + loggedIn + " user login: " + loggedIn});
    }

    // Without users nothing can log in, not even the master password.
    void loginWithoutUsers()
    {
        StartUsers("master", false);
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QPointer<QWidget> login = Serve();
        QVERIFY(login);
        QCOMPARE(login->findChild<QComboBox*>("users")->currentIndex(), -1);
        EnterPassword(login, "master");
        Click(Button(login, "confirm"));
        Settle();
        QVERIFY(login);
        QVERIFY(g_UserRight.GetCurUserName().isEmpty());
    }

    // Reopening the login forgets a password typed for an earlier one.
    void passwordForgottenOnReopen()
    {
        StartUsers("", true);
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QPointer<QWidget> login = Serve();
        EnterPassword(login, "pw0");
        Click(Button(login, "exit"));
        Settle();
        QVERIFY(login.isNull());
        QVERIFY(g_UserRight.GetCurUserName().isEmpty());
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        login = Serve();
        Click(Button(login, "confirm"));
        Settle();
        QVERIFY(login);
        QVERIFY(g_UserRight.GetCurUserName().isEmpty());
    }

    void captions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("login English") << 1 << 1 << QStringList{"Username:", "Password:", "ok", "exit"};
        QTest::newRow("login Chinese") << 0 << 1 << QStringList{"用户名:", "密  码:", "确认", "取消"};
        QTest::newRow("date English") << 1 << 2 << QStringList{"Date:", "Time:", "ok", "exit"};
        QTest::newRow("date Chinese") << 0 << 2 << QStringList{"日期:", "时间:", "确认", "取消"};
    }

    void captions()
    {
        QFETCH(int, language);
        QFETCH(int, dialog);
        QFETCH(QStringList, texts);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        g_KeyBuff.SetSysKey(quint8(dialog));
        QWidget* built = Serve();
        QVERIFY(built);
        QStringList shown;
        for (QLabel* label : built->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            shown << label->text();
        shown << Button(built, "confirm")->text() << Button(built, "exit")->text();
        QCOMPARE(shown, texts);
        // an open dialog keeps its texts over a language switch
        SpcData::Writer(SysReg::SystemLanguage, quint16(1 - language));
        QCOMPARE(Button(built, "confirm")->text(), texts.at(2));
    }

    // At the panel's own font each caption fits its label and each field
    // shows its text whole, and no control covers another.
    void captionsFit_data() { captions_data(); }

    void captionsFit()
    {
        QFETCH(int, language);
        QFETCH(int, dialog);
        const QFont before = QApplication::font();
        QApplication::setFont(Utility::ApplicationFont());
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        g_KeyBuff.SetSysKey(quint8(dialog));
        QWidget* built = Serve();
        QVERIFY(built);
        const QList<QWidget*> controls = built->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const QString name = control->objectName().isEmpty() ? control->metaObject()->className()
                                                                  : control->objectName();
            QVERIFY2(built->rect().contains(control->geometry()), qPrintable(name));
            if (auto* label = qobject_cast<QLabel*>(control))
                QVERIFY2(label->sizeHint().width() <= label->width(),
                         qPrintable(QString("'%1' needs %2 of %3").arg(label->text()).arg(label->sizeHint().width())
                                        .arg(label->width())));
            if (auto* edit = qobject_cast<QAbstractSpinBox*>(control))
                QVERIFY2(edit->sizeHint().width() <= edit->width(), qPrintable(name));
            if (auto* button = qobject_cast<QPushButton*>(control))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                         qPrintable(button->text()));
            for (QWidget* other : controls)
                QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                         qPrintable(name + " covers " + other->objectName()));
        }
    }

    // Confirming sets the clock to the date and time shown, which do not
    // run on while the dialog is open.
    void setClock()
    {
        const QDateTime before = QDateTime::currentDateTime();
        g_KeyBuff.SetSysKey(KeyBuff::DateTimeDialog);
        QPointer<QWidget> dialog = Serve();
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString("SetDateTime"));
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(12));
        auto* date = dialog->findChild<QDateEdit*>("date");
        auto* time = dialog->findChild<QDateTimeEdit*>("time");
        QCOMPARE(date->displayFormat(), QString("yyyy-MM-dd"));
        QCOMPARE(time->displayFormat(), QString("hh : mm : ss"));
        StepUp(date);
        StepUp(time);
        const QDateTime shown(date->date(), time->time());
        QCOMPARE(date->date().year(), before.date().year() + 1);
        QVERIFY(m_Commands.Lines().isEmpty());
        QTest::qWait(1100);
        Click(Button(dialog, "confirm"));
        Settle();
        QVERIFY(dialog.isNull());
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
        // the clock commands run on their own thread
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        const QStringList lines = m_Commands.Lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), "date -s " + shown.toString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(lines.at(1), "hwclock -w --adjfile " + Utility::s_AdjtimeFilePath);
        QCOMPARE(lines.at(2), QString("sync"));
        // one hour on from the moment of opening, not from the moment of
        // confirming 1.1 s later; the hour does not step past 23 into the
        // next day
        QStringList opening;
        for (const QDateTime& t : {before, after}) {
            const QTime stepped = t.time().hour() == 23 ? t.time() : t.time().addSecs(3600);
            opening << stepped.toString("hh:mm:ss");
        }
        QVERIFY2(opening.contains(shown.time().toString("hh:mm:ss")), qPrintable(lines.at(0)));
    }

    void exitLeavesClock()
    {
        g_KeyBuff.SetSysKey(KeyBuff::DateTimeDialog);
        QPointer<QWidget> dialog = Serve();
        QVERIFY(dialog);
        StepUp(dialog->findChild<QDateEdit*>("date"));
        Click(Button(dialog, "exit"));
        Settle();
        QVERIFY(dialog.isNull());
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        QVERIFY(m_Commands.Lines().isEmpty());
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
    }

    // A dialog is shown before the page hears of it, a keyboard after; both
    // are centred on the page.
    void servingOrder_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("built");
        QTest::addColumn<bool>("shownAtAnnounce");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("login") << 1 << 0 << "Userlogin" << true << QPoint(200, 90);
        QTest::newRow("date and time") << 2 << 0 << "SetDateTime" << true << QPoint(200, 90);
        QTest::newRow("numeric") << 0 << 1 << "NumberKey" << false << QPoint(150, 65);
        QTest::newRow("ascii") << 0 << 2 << "ASCIIKey" << false << QPoint(92, 90);
        // the dialog goes first; the keyboard waits
        QTest::newRow("login before numeric") << 1 << 1 << "Userlogin" << true << QPoint(200, 90);
    }

    void servingOrder()
    {
        QFETCH(int, dialog);
        QFETCH(int, keyboard);
        if (keyboard == 1)
            g_KeyBuff.SetNumKey(false, 0, 0, 0, 100, 0, 10, 0, 1, 0);
        else if (keyboard == 2)
            g_KeyBuff.SetAscKey(false, 0, 8, 0, 100, 0);
        if (dialog)
            g_KeyBuff.SetSysKey(quint8(dialog));
        QWidget* built = Serve();
        QVERIFY(built);
        QTEST(built->objectName(), "built");
        QCOMPARE(m_Announced, 1);
        QTEST(m_ShownAtAnnounce, "shownAtAnnounce");
        // in the page, whether a window of its own (a keyboard) or not
        QTEST(m_Keyboards.Page()->mapFromGlobal(built->mapToGlobal(QPoint())), "position");
        QCOMPARE(built->parentWidget(), m_Keyboards.Page());
        if (dialog && keyboard == 1) {
            // the numeric request waits while the dialog is open
            QVERIFY(!Serve());
            QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NumberKeyboard));
            built->close();
            Settle();
            QWidget* keypad = Serve();
            QVERIFY(keypad);
            QCOMPARE(keypad->objectName(), QString("NumberKey"));
        }
        QVERIFY(!Serve());
    }

    // The CSV recipe import request opens its dialog, which bars the login
    // until it closes.
    void csvImportRequestOpensItsDialog()
    {
        g_KeyBuff.SetSysKey(KeyBuff::CsvImportDialog);
        QWidget* dialog = Serve();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString("CSVFileDlg"));
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::CsvImportDialog + KeyBuff::DialogOpen));
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QVERIFY(!Serve());
        dialog->close();
        Settle();
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QVERIFY(Serve());
    }

    // What the mailbox opens stands in the middle of the page, a keyboard
    // (a window of its own) also when the page's window is not in the
    // screen's corner, as the runtime on a computer is not.
    void servedWindowsStandInTheMiddleOfThePage_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("login dialog") << int(KeyBuff::LoginDialog);
        QTest::newRow("date and time dialog") << int(KeyBuff::DateTimeDialog);
        QTest::newRow("pinyin keyboard") << int(KeyBuff::NoDialog);
    }
    void servedWindowsStandInTheMiddleOfThePage()
    {
        QFETCH(int, dialog);
        QWidget page;
        page.resize(800, 480);
        page.move(140, 90);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(page.mapToGlobal(QPoint()).x() >= 140);
        if (dialog == KeyBuff::NoDialog)
            g_KeyBuff.SetPyKey(false, 4, 0, 100, 0);
        else
            g_KeyBuff.SetSysKey(quint8(dialog));
        QWidget* served = KeyboardHost::Serve(&page, [] {});
        QVERIFY(served);
        // a keyboard is placed on the screen, a dialog in the page
        const QRect at(served->mapToGlobal(QPoint()), served->size());
        const QRect over(page.mapToGlobal(QPoint()), page.size());
        QVERIFY2(qAbs(at.center().x() - over.center().x()) <= 1 && qAbs(at.center().y() - over.center().y()) <= 1,
                 qPrintable(QString("at %1,%2 over the page at %3,%4")
                                .arg(at.x()).arg(at.y()).arg(over.x()).arg(over.y())));
        served->close();
        Settle();
    }

    // A frame change deletes the page and with it whatever is open on it,
    // which frees the mailbox.
    void pageDeletionFreesMailbox()
    {
        auto* page = new QWidget;
        page->resize(800, 480);
        page->show();
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QVERIFY(KeyboardHost::Serve(page, [] {}));
        g_KeyBuff.SetPasswordKey(KeyBuff::LoginPassword);
        QVERIFY(KeyboardHost::Serve(page, [] {}));
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(11));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::KeyboardOpen));
        delete page;
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(KeyBuff::NoDialog));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::WriteText));
        QVERIFY(!KeyboardHost::Serve(nullptr, [] {}));
    }
};

QTEST_MAIN(TestLoginDateTime)
#include "tst_logindatetime.moc"
