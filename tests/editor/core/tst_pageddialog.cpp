// The frame every dialog shares (DialogKit) and the dialog of bound pages
// (PagedDialog) that object and data-collection dialogs build on: a page is
// prepared when added, every page is loaded before any is connected, OK
// checks in order, refuses with one warning and stays open, and otherwise
// has the pages write back before the dialog's own fields.
#include "DialogKit.h"
#include "FakeUiService.h"
#include "PagedDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A page that writes what happens to it into the dialog's log; its check
// refuses with `refusal` when one is set.
class RecordingPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    RecordingPage(const QString& name, QStringList& log, QObject* parent)
        : QObject(parent)
        , m_Name(name)
        , m_Log(log)
    {
    }
    void Prepare(const QString& with) { m_Log << m_Name + ".Prepare(" + with + ")"; }
    void Load() override { m_Log << m_Name + ".Load"; }
    void Loaded() override { m_Log << m_Name + ".Loaded"; }
    void Connect() override { m_Log << m_Name + ".Connect"; }
    bool Check(QString* failure) override
    {
        m_Log << m_Name + ".Check";
        if (refusal.isEmpty())
            return true;
        *failure = refusal;
        return false;
    }
    void WriteBack() override { m_Log << m_Name + ".WriteBack"; }

    QString refusal;

Q_SIGNALS:
    void changed();

private:
    QString m_Name;
    QStringList& m_Log;
};

// A page that is a widget; it has nothing to prepare.
class WidgetPage : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    void Load() override {}
    void Connect() override {}

Q_SIGNALS:
    void changed();
};

class TwoPageDialog : public PagedDialog
{
public:
    TwoPageDialog()
        : PagedDialog(nullptr)
    {
        first = AddPage(new RecordingPage("a", log, this), QStringLiteral("modes"));
        second = AddPage(new RecordingPage("b", log, this), QStringLiteral("none"));
    }
    using PagedDialog::AddPage;
    using PagedDialog::FinishPages;

    void Changed() override { ++changes; }
    void WriteOwn() override { log << "WriteOwn"; }
    void Accepted() override { log << "Accepted"; }

    QStringList log;
    int changes = 0;
    RecordingPage* first = nullptr;
    RecordingPage* second = nullptr;
};

} // namespace

class TestPagedDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowFrames_data()
    {
        QTest::addColumn<bool>("prepare");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("fixedHint");
        QTest::newRow("fixed size") << false << int(DialogKit::FixedSize) << true;
        QTest::newRow("resizable") << false << int(DialogKit::Resizable) << false;
        QTest::newRow("made for one opening") << true << int(DialogKit::FixedSize) << true;
    }
    void windowFrames()
    {
        QFETCH(bool, prepare);
        QFETCH(int, frame);
        QFETCH(bool, fixedHint);
        QDialog dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowContextHelpButtonHint);
        if (prepare)
            DialogKit::Prepare(&dialog);
        else
            DialogKit::SetWindowFlags(&dialog, DialogKit::Frame(frame));
        QCOMPARE(bool(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint), fixedHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.testAttribute(Qt::WA_DeleteOnClose), prepare);
    }

    void buttonsAndRefusals()
    {
        FakeUiService ui;
        QDialog dialog;
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        DialogKit::SetButtonTexts(&box);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        DialogKit::Warn(&dialog, QStringLiteral("no"));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QStringLiteral("警告"));
        QCOMPARE(ui.messages[0].text, QStringLiteral("no"));
    }

    // Every page is prepared as it is added, then loaded before any is
    // connected, in the order added.
    void pagesLoadBeforeAnyIsConnected()
    {
        TwoPageDialog dialog;
        QCOMPARE(dialog.log, (QStringList{"a.Prepare(modes)", "b.Prepare(none)"}));
        dialog.log.clear();
        dialog.FinishPages();
        QCOMPARE(dialog.log,
                 (QStringList{"a.Load", "b.Load", "a.Loaded", "b.Loaded", "a.Connect", "b.Connect"}));
        Q_EMIT dialog.second->changed();
        QCOMPARE(dialog.changes, 1);
    }

    // OK checks every page in order; the first refusal is the one warning
    // and the dialog stays open with nothing written back.
    void okChecksThenWritesBack_data()
    {
        QTest::addColumn<QString>("firstRefusal");
        QTest::addColumn<QString>("secondRefusal");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("both pass") << QString() << QString()
                                   << QStringList{"a.Check", "b.Check", "a.WriteBack", "b.WriteBack", "WriteOwn",
                                                  "Accepted"}
                                   << true;
        QTest::newRow("the second refuses") << QString() << QString("b says no")
                                            << QStringList{"a.Check", "b.Check"} << false;
        QTest::newRow("the first refuses: the second is not asked")
            << QString("a says no") << QString("b says no") << QStringList{"a.Check"} << false;
    }
    void okChecksThenWritesBack()
    {
        QFETCH(QString, firstRefusal);
        QFETCH(QString, secondRefusal);
        QFETCH(QStringList, log);
        QFETCH(bool, accepted);
        FakeUiService ui;
        TwoPageDialog dialog;
        dialog.first->refusal = firstRefusal;
        dialog.second->refusal = secondRefusal;
        dialog.FinishPages();
        dialog.show();
        dialog.log.clear();
        dialog.changes = 0;
        dialog.accept();
        QCOMPARE(dialog.log, log);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        // the preview follows what the checks read, refused or not
        QVERIFY(dialog.changes >= 1);
        const QString refusal = firstRefusal.isEmpty() ? secondRefusal : firstRefusal;
        QCOMPARE(ui.MessageTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty())
            QCOMPARE(ui.messages[0].title, QStringLiteral("警告"));
    }

    // A page's widget grows to hold its children once the texts took their
    // size: a longer translation is not cut off.
    void pageWidgetsHoldTheirChildren()
    {
        TwoPageDialog dialog;
        auto* page = dialog.AddPage(new WidgetPage);
        page->setParent(&dialog);
        page->resize(10, 10);
        auto* label = new QLabel(QStringLiteral("a long translated label"), page);
        label->setGeometry(50, 40, 30, 20);
        dialog.FinishPages();
        QVERIFY(page->width() >= label->geometry().right() + 1);
        QVERIFY(page->height() >= label->geometry().bottom() + 1);
    }
};

QTEST_MAIN(TestPagedDialog)
#include "tst_pageddialog.moc"
