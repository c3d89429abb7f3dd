// The editor's dialogs in each interface language, built the way the
// editor builds them: every object type's property dialog opened through
// the dispatcher, and the step and state dialogs of the function and lamp
// objects. Their forms were drawn for the Chinese captions; no button of a
// dialog's button box may be narrower than its caption, in either language,
// and the longest captions of a form stay whole within their page.
// The run's own font is kept (not the program's narrower one): a box must
// fit its captions in any font, as under X, where they are wider.
#include "CutTexts.h"
#include "DialogTestKit.h"
#include "HisdataSampleSet.h"
#include "ObjectTypeRegistry.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "functions/CoilFuncDlg.h"
#include "functions/FrameJogFuncDlg.h"
#include "functions/SetDataFuncDlg.h"
#include "functions/StcMultiFunc.h"
#include "lamps/CustomStateDlg.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateButtonDlg.h"

#include <QtTest>
#include <functional>

namespace {

const QString English = QStringLiteral(":/lang/English");
const QString Chinese = QStringLiteral(":/lang/Chinese");

// Builds a dialog on the step and the state list it is given.
using Maker = std::function<QDialog*(StcMultiFunc*, QStringList*)>;

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestDialogFit : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;
    StcMultiFunc m_Step;
    QStringList m_States{QStringLiteral("0"), QStringLiteral("1")};

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // The history and recipe objects open their dialogs only on a
        // project that has history data and a recipe.
        StcHisdataSample group;
        group.name = QStringLiteral("Oven");
        group.items << StcHisdataItem();
        m_Prj.Root()->hisdataSampleSet->groups = {group};
        StcRecipe recipe;
        recipe.name = QStringLiteral("Dough");
        m_Prj.Root()->recipeDataSet->recipes << recipe;
        m_Prj.Settle();
        m_Step = StcMultiFunc();
    }

    void cleanup() { m_Prj.Close(); }

    void propertyDialogsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("type");
        for (int type : ObjectTypeRegistry::Types()) {
            const ObjectType* operations = ObjectTypeRegistry::Find(type);
            if (!operations || !operations->openPropertyDialog)
                continue;
            for (const QString& catalogue : {English, Chinese})
                QTest::newRow(qPrintable(QString("%1 %2").arg(catalogue.section('/', -1)).arg(type)))
                    << catalogue << type;
        }
    }

    void propertyDialogsFitTheirButtons()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, type);
        ScopedTranslation translation(catalogue);
        QVERIFY(translation.Loaded());
        QGraphicsItem* object = m_Prj.Place(ObjectTypeRegistry::Create(type, QRectF(0, 0, 120, 80)));
        QStringList cut;
        bool opened = false;
        m_Prj.OnDialog<QDialog>([&](QDialog* dialog) {
            opened = true;
            cut = CutButtonBoxTexts(dialog);
            return int(QDialog::Rejected);
        });
        Window()->OpenPropertyDlg(object);
        m_Prj.Ui()->onExec = nullptr;
        QVERIFY2(opened, qPrintable(m_Prj.Ui()->MessageTexts().join(", ")));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // The longest captions of a form stay whole within their page in the
    // run's own font too, which is wider than the program's: the editor
    // asks for Times New Roman, and where it is missing a wider face
    // stands in.
    void longCaptionsStayOnTheirPage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("control");
        for (const QString& catalogue : {English, Chinese})
            QTest::newRow(qPrintable(catalogue.section('/', -1) + " multi-state button, monitor same as write"))
                << catalogue << "ckbIsWRSameAddr";
    }

    void longCaptionsStayOnTheirPage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, control);
        ScopedTranslation translation(catalogue);
        QVERIFY(translation.Loaded());
        QScopedPointer<QDialog> dialog(new MStateButtonDlg(m_Prj.Place(new MStateButton(QRectF(-40, -20, 80, 40)))));
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QStringList cut;
        for (const QString& found : CutTexts(dialog.data())) {
            if (found.startsWith(control + ": ") || found.startsWith(control + " reaches out of"))
                cut << found;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void stepDialogsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<Maker>("make");
        const QList<QPair<const char*, Maker>> dialogs{
            {"write data", [](StcMultiFunc* step, QStringList*) { return new SetDataFuncDlg(step, Window()); }},
            {"coil", [](StcMultiFunc* step, QStringList*) { return new CoilFuncDlg(step, Window()); }},
            {"frame jump", [](StcMultiFunc* step, QStringList*) { return new FrameJogFuncDlg(step, Window()); }},
            {"lamp states",
             [](StcMultiFunc*, QStringList* states) {
                 return new CustomStateDlg(states, QStringLiteral("16位无符号数"), Window());
             }},
        };
        for (const auto& dialog : dialogs)
            for (const QString& catalogue : {English, Chinese})
                QTest::newRow(qPrintable(QString("%1 %2").arg(catalogue.section('/', -1), dialog.first)))
                    << catalogue << dialog.second;
    }

    void stepDialogsFitTheirButtons()
    {
        QFETCH(QString, catalogue);
        QFETCH(Maker, make);
        ScopedTranslation translation(catalogue);
        QVERIFY(translation.Loaded());
        QScopedPointer<QDialog> dialog(make(&m_Step, &m_States));
        const QStringList cut = CutButtonBoxTexts(dialog.data());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }
};

QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
