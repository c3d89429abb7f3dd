// The property-dialog dispatcher: the dialog a type registered runs on a
// copy of the object; a confirmed dialog becomes one undo step, a cancelled
// one changes nothing, and a type without a dialog opens none.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HisdataSampleSet.h"
#include "RecipeDataSet.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QComboBox>
#include <QDialog>
#include <QUndoStack>
#include <QtTest>

namespace {
constexpr int DialogType = 65592;    // stands for any object class with a dialog
constexpr int NoDialogType = 65591;  // registered without one
} // namespace

class TestDispatcher : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    RecordRect* AddObject(int type)
    {
        auto* shape = new RecordRect(type);
        shape->SetControlNo(12);
        shape->text = QStringLiteral("before");
        shape->addr.connection = 0;
        shape->addr.regName = QStringLiteral("HW");
        shape->addr.addrText = QStringLiteral("10");
        m_Frame->addItem(shape);
        shape->setPos(100, 100);
        Window()->RegisterItem(shape);
        return shape;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        qRegisterMetaType<QList<QGraphicsItem*>>();
        RegisterRecordShapes({DialogType, NoDialogType});
        ObjectTypeRegistry::RegisterPropertyDialog(NoDialogType, nullptr);
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        m_Root->ShowEditForm();
        m_Frame = m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        QNProject::ClearBackupModified();
    }

    void cleanup()
    {
        ObjectTypeRegistry::RegisterPropertyDialog(DialogType, nullptr);
        ObjectTypeRegistry::RegisterDataBinding(DialogType, nullptr);
        ObjectTypeRegistry::RegisterDialogPreparation(DialogType, nullptr);
        Stack()->clear();
        CloseTestRoot(m_Root);
    }

    void dialogOutcome_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialog::Rejected);
    }

    void dialogOutcome()
    {
        QFETCH(int, result);
        const bool confirmed = result == QDialog::Accepted;
        RecordRect* object = AddObject(DialogType);
        const int steps = Stack()->count();
        QGraphicsItem* opened = nullptr;
        QWidget* parent = nullptr;
        ObjectTypeRegistry::RegisterPropertyDialog(DialogType, [&](QGraphicsItem* preview, QWidget* owner) {
            opened = preview;
            parent = owner;
            // A copy with the object's properties and number, not the object.
            auto* copy = static_cast<RecordRect*>(preview);
            if (copy == object || copy->type() != DialogType || copy->text != object->text
                || copy->addr != object->addr || copy->GetControlNo() != object->GetControlNo()
                || copy->scene())
                return -1;
            copy->text = QStringLiteral("after");
            copy->addr.addrText = QStringLiteral("20");
            return result;
        });

        QCOMPARE(Window()->OpenPropertyDlg(object), confirmed);
        QVERIFY(opened);
        QCOMPARE(parent, static_cast<QWidget*>(Window()));
        if (!confirmed) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->text, QStringLiteral("before"));
            QCOMPARE(object->addr.addrText, QStringLiteral("10"));
            QVERIFY(!QNProject::IsBackupModified(0));
            return;
        }
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->text, QStringLiteral("after"));
        QCOMPARE(object->addr.addrText, QStringLiteral("20"));
        QCOMPARE(object->GetControlNo(), qint16(12));
        QVERIFY(QNProject::IsBackupModified(0));
        Stack()->undo();
        QCOMPARE(object->text, QStringLiteral("before"));
        QCOMPARE(object->addr.addrText, QStringLiteral("10"));
        Stack()->redo();
        QCOMPARE(object->text, QStringLiteral("after"));
        QCOMPARE(TopLevel(m_Frame), QList<QGraphicsItem*>{object});
    }

    void refusedDialogIsNoEdit()
    {
        // Any result but Accepted, like a dialog closed by its window button.
        RecordRect* object = AddObject(DialogType);
        ObjectTypeRegistry::RegisterPropertyDialog(DialogType, [](QGraphicsItem* preview, QWidget*) {
            static_cast<RecordRect*>(preview)->text = QStringLiteral("after");
            return 2;
        });
        QVERIFY(!Window()->OpenPropertyDlg(object));
        QCOMPARE(Stack()->count(), 0);
        QCOMPARE(object->text, QStringLiteral("before"));
    }

    void typeWithoutDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("registered without a dialog") << NoDialogType;
        QTest::newRow("type number unknown to the table") << 70000;
    }

    void typeWithoutDialog()
    {
        QFETCH(int, type);
        RecordRect* object = AddObject(type);
        QSignalSpy edited(m_Frame, &Frame::itemEdited);
        QVERIFY(!Window()->OpenPropertyDlg(object));
        QVERIFY(!Window()->OpenPropertyDlg(nullptr));
        QCOMPARE(edited.count(), 0);
        QCOMPARE(Stack()->count(), 0);
        QCOMPARE(object->text, QStringLiteral("before"));
    }

    // A history chart or table opens only while its sampling group exists,
    // a recipe box or table only while its recipe exists; the first missing
    // thing is what the user is told.
    void dataBoundObjects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("refusal");   // empty: the dialog opens
        const int history = ObjectType::DataBinding::HistoryGroup;
        const int recipe = ObjectType::DataBinding::Recipe;
        QTest::newRow("history, none in the project") << history << 0 << 0 << QStringLiteral("请先建立历史数据!");
        QTest::newRow("history, group gone") << history << 2 << 2
                                             << QStringLiteral("当前历史数据组不存在, 该控件无效!");
        QTest::newRow("history, damaged index") << history << -1 << 2
                                                << QStringLiteral("当前历史数据组不存在, 该控件无效!");
        QTest::newRow("history, last group") << history << 1 << 2 << QString();
        QTest::newRow("recipe, none in the project") << recipe << 0 << 0 << QStringLiteral("请先建立配方!");
        QTest::newRow("recipe, recipe gone") << recipe << 1 << 1
                                             << QStringLiteral("当前配方组不存在, 该控件无效!");
        QTest::newRow("recipe, first recipe") << recipe << 0 << 1 << QString();
        QTest::newRow("not bound") << int(ObjectType::DataBinding::None) << 5 << 0 << QString();
    }

    void dataBoundObjects()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(int, existing);
        QFETCH(QString, refusal);
        for (int i = 0; i < existing; ++i) {
            m_Root->hisdataSampleSet->groups.append(StcHisdataSample());
            m_Root->recipeDataSet->recipes.append(StcRecipe());
        }
        RecordRect* object = AddObject(DialogType);
        ObjectTypeRegistry::RegisterDataBinding(DialogType, [&](const QGraphicsItem* item) {
            ObjectType::DataBinding binding;
            if (item == object) {
                binding.kind = ObjectType::DataBinding::Kind(kind);
                binding.index = index;
            }
            return binding;
        });
        bool opened = false;
        ObjectTypeRegistry::RegisterPropertyDialog(DialogType, [&](QGraphicsItem*, QWidget*) {
            opened = true;
            return int(QDialog::Accepted);
        });
        FakeUiService ui;
        QCOMPARE(Window()->OpenPropertyDlg(object), refusal.isEmpty());
        QCOMPARE(opened, refusal.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(ui.messages.isEmpty());
            return;
        }
        QCOMPARE(ui.MessageTexts(), QStringList{refusal});
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(Stack()->count(), 0);
    }

    void typePreparesBeforeItsDialog()
    {
        RecordRect* object = AddObject(DialogType);
        QStringList order;
        ObjectTypeRegistry::RegisterDialogPreparation(DialogType, [&](QGraphicsItem* item) {
            order << (item == object ? QStringLiteral("prepare object") : QStringLiteral("prepare other"));
            static_cast<RecordRect*>(item)->text = QStringLiteral("prepared");
        });
        ObjectTypeRegistry::RegisterPropertyDialog(DialogType, [&](QGraphicsItem* preview, QWidget*) {
            // the copy is made from the prepared object
            order << static_cast<RecordRect*>(preview)->text;
            return int(QDialog::Rejected);
        });
        QVERIFY(!Window()->OpenPropertyDlg(object));
        QCOMPARE(order, (QStringList{QStringLiteral("prepare object"), QStringLiteral("prepared")}));
    }
};

QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
