#pragma once
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PropertyDialog.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "common/TwoStatePages.h"

#include <QPushButton>
#include <QStringList>

// The property dialog of a two-state object class T (bit button, bit lamp):
// its form places the shape rows ("face", "flashing"), the language and
// library rows ("language", "library"), a text and a picture page per state
// ("textState0", "textState1", "pictureState0", "pictureState1", named
// after their state here) and the two-state widgets of TwoStatePages. A
// dialog calls UseTwoStatePages after its form's setupUi and SetUpFrame,
// loads States() with its own widgets and connects it after Finish.
template<typename T>
class TwoStateDialog : public PropertyDialog<T>
{
protected:
    TwoStateDialog(const T* object, QWidget* parent)
        : PropertyDialog<T>(object, parent)
    {
    }

    // `flashingModes` are the type's flashing modes (0 no flashing).
    void UseTwoStatePages(const QStringList& flashingModes)
    {
        using Kit = DialogKit;
        auto& d = this->Data();
        TwoStatePages::Rows rows;
        rows.face = Kit::Need<FaceRows>(this, "face");
        rows.flashing = Kit::Need<FlashingRows>(this, "flashing");
        rows.language = Kit::Need<LanguageRow>(this, "language");
        for (int state = 0; state < 2; ++state) {
            const QString name = QStringLiteral("State%1").arg(state);
            rows.text[state] = Kit::Need<TextStyleRows>(this, QStringLiteral("text") + name);
            rows.text[state]->UseStateNames(name);
            rows.picture[state] = Kit::Need<PictureRows>(this, QStringLiteral("picture") + name);
            rows.picture[state]->UseStateNames(name);
        }
        auto* library = Kit::Need<TextLibraryRow>(this, "library");
        const bool on = d.curState;
        quint8* faceStyle = &this->Edit().faceStyle;
        this->AddPage(rows.face)->Bind(&d.Face(on), on ? &d.onBgBrush : &this->Edit().brush, faceStyle);
        this->AddPage(rows.flashing, flashingModes)->Bind(on ? &d.onFlashing : &d.offFlashing);
        this->AddPage(rows.language)->Bind(&d.marking);
        this->AddPage(library)->Bind(&d.marking, {&d.offFace, &d.onFace});
        this->AddPage(rows.text[0])->Bind(&d.offFace);
        this->AddPage(rows.text[1])->Bind(&d.onFace);
        PropertyDialogKit::LinkTextRows(rows.language, library, {rows.text[0], rows.text[1]},
                                        {rows.text[0]->TextEdit(), rows.text[1]->TextEdit(),
                                         Kit::Need<QPushButton>(this, "btnCopyTextToState0"),
                                         Kit::Need<QPushButton>(this, "btnCopyTextToState1")});
        this->AddPage(rows.picture[0])->Bind(&d.offFace.picture, &d.imgList, 0, this->IdText());
        this->AddPage(rows.picture[1])->Bind(&d.onFace.picture, &d.imgList, 1, this->IdText());
        m_States = new TwoStatePages(this, TwoStatePages::PartsOf(d, &this->Edit().brush, faceStyle), rows,
                                     this->IdText(), [this] { this->Changed(); });
    }

    TwoStatePages* States() const { return m_States; }

private:
    TwoStatePages* m_States = nullptr;
};
