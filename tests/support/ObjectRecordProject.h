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
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QByteArray>
#include <QDataStream>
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

// Loads a project record of type T through the registry's factory, as a
// frame file's reader does: `result` is the object's answer, `atEnd`
// whether the record was read to its last byte. The caller owns the object.
template<typename T>
T* Load(const QByteArray& bytes, int* result, bool* atEnd)
{
    auto* object = static_cast<T*>(ObjectTypeRegistry::Create(T::Type));
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    *result = object->LoadFromStream(s, ReadingContext());
    *atEnd = s.atEnd();
    return object;
}
