// Who installs what: the one place where the main window and the upper areas
// are handed to the interfaces of the areas below them.
#include "StartUp.h"

#include "FrameEditForm.h"
#include "FrameHost.h"
#include "FrameScreens.h"
#include "InfoOutForm.h"
#include "MainWindow.h"
#include "ObjectFamilies.h"
#include "ObjectTypeRegistry.h"
#include "OutputSink.h"
#include "PrjManagerForm.h"
#include "RunTimeBuild.h"
#include "ShownState.h"
#include "UiService.h"

#include <QComboBox>
#include <QTreeWidget>

namespace StartUpServices {

// The output dock, made when first written to.
class OutputWindow : public OutputSink
{
public:
    void AddMessage(const QString& text, int level) override { InfoOutForm::GetInstance()->AddMessage(text, level); }
    void ClearMessages() override { InfoOutForm::GetInstance()->ClearMessages(); }
};

// The main window, made when first asked: what it shows and how it hosts
// the frames.
class MainWindowServices : public ShownState, public FrameHost
{
public:
    int LanguageIndex() override
    {
        const QComboBox* selector = Window()->curLangCombo;
        return selector ? selector->currentIndex() : -1;
    }
    int StateIndex(int count) override { return Window()->GetCurrentStateIndex(count); }
    void ShowLanguages(const QStringList& names) override { Window()->ShowProjectLanguages(names); }
    void ShowTitle(const QString& title) override { Window()->setWindowTitle(title); }
    void ShowBusy(bool on) override { Window()->SetBusyIndicator(on); }
    QUndoStack* UndoStack() override { return Window()->UndoStack(); }

    QStackedWidget* EditorStack() override { return Window()->CentralStack(); }
    QObject* EditReceiver() override { return Window(); }
    QGraphicsItem* PickGroupMember(QGraphicsItem* group) override { return Window()->SelectGroupItem(group); }
    void OpenProperties(QGraphicsItem* object) override { Window()->OpenPropertyDlg(object); }
    void RefreshTextToolBar() override { Window()->showTextAttribute(); }
    void MarkScreen(int list, int position) override
    {
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        QTreeWidgetItem* branch = list == FrameEditForm::FrameScreens   ? tree->itemFrames
                                  : list == FrameEditForm::PopupScreens ? tree->itemDialogs
                                                                        : tree->itemSysDialogs;
        tree->treePrj->setCurrentIndex(QModelIndex());
        if (position < branch->childCount())
            branch->child(position)->setSelected(true);
    }

private:
    static MainWindow* Window() { return MainWindow::GetInstance(); }
};

} // namespace StartUpServices

void StartUp::InstallServices()
{
    // Never destroyed: a project root deleted late still reaches them.
    static auto* output = new StartUpServices::OutputWindow;
    static auto* window = new StartUpServices::MainWindowServices;
    static auto* screens = new FrameScreens;
    static auto* builder = new RunTimeBuild;
    OutputSink::SetInstance(output);
    UiService::SetMainWindow([] { return MainWindow::GetInstance(); });
    ShownState::SetInstance(window);
    FrameHost::SetInstance(window);
    ProjectScreens::SetInstance(screens);
    ProjectBuilder::SetInstance(builder);
    ObjectTypeRegistry::SetFamilies(&RegisterObjectFamilies);
}
