#pragma once
// The project the object record tests build their objects in: the editor's
// folders once per run, then per test a settled root with two languages
// (the second one the default), the fonts "Arial" and "Times New Roman"
// installed, Chinese messages shown and an empty 800 x 480 frame 0.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QScopedPointer>

class ObjectRecordProject
{
public:
    // In initTestCase(); cleanupTestCase() calls Finish().
    void Prepare()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_SavedLang = g_CurLang;
    }
    void Finish() { g_CurLang = m_SavedLang; }

    // In init(); cleanup() calls Close(). With `oneLanguage` the project
    // keeps its first language alone.
    void Open(bool oneLanguage = false)
    {
        root = OpenSettledRoot();
        g_InstalledFonts = QStringList{"Arial", "Times New Roman"};
        g_CurLang = "Chinese";
        g_ShowMessageOn = true;
        if (!oneLanguage) {
            root->multiLang->entries[1].used = true;
            root->hmiConfig->hmiStart.defaultLanguage = 1;
        }
        frame = AddFrame(0);
        Utility::ClearMessages();
    }
    void Close() { CloseTestRoot(root); }

    Frame* AddFrame(int number)
    {
        auto* added = new Frame(number, QStringLiteral("F%1").arg(number), StcFrameProp(), root->editForm);
        added->setSceneRect(0, 0, 800, 480);
        root->editForm->frameList.append(added);
        return added;
    }

    HMI* root = nullptr;
    Frame* frame = nullptr;

private:
    QScopedPointer<TestAppDir> m_App;
    QString m_SavedLang;
};
