#pragma once
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PropertyDialog.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "lamps/MultiStatePages.h"
#include "lamps/StateValueRows.h"

// The property dialog of a multi-state object class T (whose data is a
// MultiStateData): the appearance pages (MultiStatePages) bound to the
// shared pieces and the state value rows of its function page. A dialog,
// after its form's setupUi and SetUpFrame, calls UseStatePages, then its
// own loading, FinishStates instead of Finish, and at OK CheckStates.
template<typename T>
class MultiStateDialog : public PropertyDialog<T>
{
protected:
    MultiStateDialog(const T* object, QWidget* parent)
        : PropertyDialog<T>(object, parent)
    {
    }

    // `flashingModes` are the type's own; a type whose states are not
    // chosen by the lamps' state values (`stateValues` false) has no rows
    // for them.
    // A type whose face style is not its base's keeps it in `faceStyle`.
    void UseStatePages(MultiStatePages* pages, const QStringList& flashingModes = MultiStatePages::FlashingModes(),
                       bool stateValues = true, quint8* faceStyle = nullptr)
    {
        auto& d = this->Data();
        const size_t cur = d.curState;
        if (!faceStyle)
            faceStyle = &this->Edit().faceStyle;
        this->AddPage(pages->Face())->Bind(&d.faces[cur], &d.bgBrushes[cur], faceStyle);
        this->AddPage(pages->Flashing(), flashingModes, true)->Bind(&d.flashings[cur]);
        this->AddPage(pages->Language())->Bind(&d.marking);
        this->AddPage(pages->Library())->Bind(&d.marking, d.Faces());
        // the rows show the first face until the pages show the current state
        this->AddPage(pages->Text())->Bind(d.Faces().value(0));
        PropertyDialogKit::LinkTextRows(pages->Language(), pages->Library(), {pages->Text()},
                                        pages->LibraryLocked());
        this->AddPage(pages->Picture())->Bind(&d.faces[cur].picture, &d.imgList, int(cur), this->IdText());
        pages->Bind(&d, faceStyle, this->IdText(), [this] { this->Changed(); });
        m_Pages = pages;
        if (!stateValues)
            return;
        m_Values = new StateValueRows(this);
        m_Values->Prepare();
        m_Values->Bind(&d);
        QObject::connect(m_Values, &StateValueRows::changed, this, [this] { this->Changed(); });
    }

    // The shared pieces loaded and connected (Finish), then the pages' own.
    void FinishStates()
    {
        if (m_Values)
            m_Values->Load();
        this->Finish();
        m_Pages->Load();
        m_Pages->Connect();
        if (m_Values)
            m_Values->Connect();
    }

    bool CheckStates(QString* failure) { return m_Pages->CheckFlashing(failure); }

    MultiStatePages* Pages() const { return m_Pages; }
    StateValueRows* Values() const { return m_Values; }

private:
    MultiStatePages* m_Pages = nullptr;
    StateValueRows* m_Values = nullptr;
};
