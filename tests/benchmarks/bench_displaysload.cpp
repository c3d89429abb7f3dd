// Opens generated projects of n text labels and n weekday displays (n 250,
// 1000, 4000; 50 of each a frame) on a machine without the default font
// family, "Times New Roman": every text style of them reports its lost font
// in the output window as the project loads (6 a label, 42 a weekday
// display). Beside it the same project opened where the family is
// installed, measured in the same run. Prints the times, the time per
// object and the ratios: per object between the sizes (linear gives about
// 1) and lost to installed. Never fails on time.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "InfoOutForm.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "displays/TextLabel.h"
#include "displays/WeekShow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTableWidget>
#include <cstdio>

namespace {

const int s_PerFrame = 50;   // of each type
const int s_Counts[] = {250, 1000, 4000};
const QString s_Default = QStringLiteral("Times New Roman");

HMI* OpenRoot()
{
    g_HMI = nullptr;
    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    return root;
}

void CloseRoot(HMI* root)
{
    g_HMI = nullptr;
    delete root;
}

// `count` text labels and `count` weekday displays in the default family,
// on frames of 50 of each.
void Generate(HMI* root, int count)
{
    FrameEditForm* form = root->editForm;
    for (int f = 1; f <= count / s_PerFrame; ++f) {
        auto* frame = new Frame(f, QStringLiteral("F%1").arg(f), StcFrameProp(), form);
        frame->setSceneRect(0, 0, 800, 480);
        form->frameList.append(frame);
        for (int i = 0; i < s_PerFrame; ++i) {
            auto* label = new TextLabel(QRectF(-35, -10, 70, 20));
            auto* week = new WeekShow(QRectF(-35, -10, 70, 20));
            for (StcTextStyle& style : label->face.styles)
                style.font.setFamily(s_Default);
            for (StateFace* face : week->Faces()) {
                for (StcTextStyle& style : face->styles)
                    style.font.setFamily(s_Default);
            }
            label->face.texts[0] = QStringLiteral("Label%1").arg(i);
            for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(label), static_cast<QGraphicsItem*>(week)}) {
                frame->addItem(item);
                MainWindow::GetInstance()->RegisterItem(item);
            }
            label->setPos(40 + (i % 10) * 76, 20 + (i / 10) * 90);
            week->setPos(40 + (i % 10) * 76, 50 + (i / 10) * 90);
        }
    }
}

struct Opened
{
    double seconds = 0;
    int result = -1;
    int objects = 0;
    int rows = 0;
};

Opened Open(const QStringList& installed)
{
    Utility::ClearMessages();
    HMI* root = OpenRoot();
    g_InstalledFonts = installed;
    Opened opened;
    QElapsedTimer timer;
    timer.start();
    opened.result = root->LoadProject(RecordContext::ForEditor());
    QCoreApplication::processEvents();
    opened.seconds = timer.nsecsElapsed() / 1e9;
    root->editForm->UpdateControlList_Tick();
    opened.objects = root->editForm->ControlList(TextLabel::Type).size()
                     + root->editForm->ControlList(WeekShow::Type).size();
    opened.rows = InfoOutForm::GetInstance()->findChild<QTableWidget*>()->rowCount();
    CloseRoot(root);
    return opened;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestAppDir appDir;
    appDir.OpenEditorFolders();
    g_PanelModels = StartUp::PanelModelTable();
    g_CurLang = QStringLiteral("English");
    g_ShowMessageOn = true;

    QStringList withDefault = QFontDatabase().families();
    withDefault.removeAll(s_Default);
    QStringList withoutDefault = withDefault;
    withDefault << s_Default;

    std::printf("%8s %8s %10s %12s %14s %14s %8s\n", "labels", "weekday", "rows", "lost s", "installed s",
                "lost us/obj", "ratio");
    double firstPerObject = 0;
    double lastPerObject = 0;
    for (int count : s_Counts) {
        HMI* root = OpenRoot();
        g_InstalledFonts = withDefault;
        Generate(root, count);
        const int saved = root->SaveProject();
        CloseRoot(root);

        const Opened installed = Open(withDefault);
        const Opened lost = Open(withoutDefault);
        QDir(g_SaveDir).removeRecursively();
        const int expectedRows = count * (6 + 42);
        if (saved != 0 || installed.result != 0 || lost.result != 0 || lost.objects != 2 * count
            || installed.objects != 2 * count || lost.rows != expectedRows || installed.rows != 0) {
            std::printf("%d of each: save %d, loads %d and %d, %d and %d objects, %d and %d rows (%d expected)\n",
                        count, saved, installed.result, lost.result, installed.objects, lost.objects,
                        installed.rows, lost.rows, expectedRows);
            return 1;
        }
        const double perObject = lost.seconds * 1e6 / (2 * count);
        if (firstPerObject == 0)
            firstPerObject = perObject;
        lastPerObject = perObject;
        std::printf("%8d %8d %10d %12.3f %14.3f %14.1f %8.2f\n", count, count, lost.rows, lost.seconds,
                    installed.seconds, perObject, lost.seconds / installed.seconds);
    }
    std::printf("lost-font load time per object, 4000 / 250 of each: %.2f (linear gives about 1)\n",
                lastPerObject / firstPerObject);
    return 0;
}
