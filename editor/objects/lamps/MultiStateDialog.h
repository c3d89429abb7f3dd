#pragma once
#include "common/PropertyDialog.h"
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

    void UseStatePages(MultiStatePages* pages)
    {
        auto& d = this->Data();
        const size_t cur = d.curState;
        quint8* faceStyle = &this->Edit().faceStyle;
        this->UseFace(pages->Face(), &d.faces[cur], &d.bgBrushes[cur], faceStyle);
        this->UseFlashing(pages->Flashing(), &d.flashings[cur], MultiStatePages::FlashingModes(), true);
        this->UseTexts(pages->Language(), pages->Library(), &d.marking, {pages->Text()}, d.Faces(),
                       pages->LibraryLocked());
        this->UsePicture(pages->Picture(), nullptr, &d.faces[cur].picture, &d.imgList, int(cur));
        pages->Bind(&d, faceStyle, this->IdText(), [this] { this->Changed(); });
        m_Pages = pages;
        m_Values = new StateValueRows(this);
        m_Values->Prepare();
        m_Values->Bind(&d);
        QObject::connect(m_Values, &StateValueRows::changed, this, [this] { this->Changed(); });
    }

    // The shared pieces loaded and connected (Finish), then the pages' own.
    void FinishStates()
    {
        m_Values->Load();
        this->Finish();
        m_Pages->Load();
        m_Pages->Connect();
        m_Values->Connect();
    }

    bool CheckStates(QString* failure) { return m_Pages->CheckFlashing(failure); }

    MultiStatePages* Pages() const { return m_Pages; }
    StateValueRows* Values() const { return m_Values; }

private:
    MultiStatePages* m_Pages = nullptr;
    StateValueRows* m_Values = nullptr;
};
