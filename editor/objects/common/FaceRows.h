#pragma once
#include "DialogPage.h"

#include <QWidget>

class QBrush;
class QComboBox;
struct StateFace;

namespace Ui {
class FaceRows;
}

// The face rows of an object dialog's shape page: the face style button
// (one style for the whole object), the border, background and foreground
// colours and the fill style of one face. A two-state object binds the
// face of the state it shows. Every change is written at once.
//
// Prepare (fills the fill styles), Bind, Load, then Connect.
class FaceRows : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit FaceRows(QWidget* parent = nullptr);
    ~FaceRows() override;

    void Prepare();
    // `background` is the face's background brush (for an object's first
    // face, its own brush); `faceStyle` the object's face style (null for
    // an object without, whose rows hide the face style button).
    void Bind(StateFace* face, QBrush* background, quint8* faceStyle);
    // Widgets from the bound face, running no slot.
    void Load() override;
    void Connect() override;

    QComboBox* FillStyleCombo() const;
    // Hides the face style button and the border colour: an object drawn
    // as a plain filled rectangle (the text label) has neither.
    void HideFrameRows();

Q_SIGNALS:
    void changed();   // after every write

private Q_SLOTS:
    void btnShapeClicked();
    void btnBorderColorClicked();
    void btnBgColorClicked();
    void btnBgStyleColorClicked();
    void cbBgStyleIndexChanged(int index);

private:
    Ui::FaceRows* ui;
    StateFace* m_Face = nullptr;
    QBrush* m_Background = nullptr;
    quint8* m_FaceStyle = nullptr;
};
