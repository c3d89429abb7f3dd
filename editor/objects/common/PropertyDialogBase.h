#pragma once
#include "common/ConditionsPage.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FaceRows;
class FlashingRows;
class LanguageRow;
class PictureRows;
class PictureSourceRow;
class QGraphicsItem;
class QWidget;
class TextLibraryRow;
class TextStyleRows;
struct FaceFlashing;
struct ObjectConditions;
struct StateFace;
struct StcImage;
struct StcImgList;
struct TextMarking;

// What every object property dialog does alike, whatever its type: the
// frame (fixed size, preview, ID field, OK, Cancel and Help), the shared
// pages bound to the parts of the edited value, loaded before any of them
// is connected, and OK: the type's checks in its own order (the first
// refusal is shown and the dialog stays open), then the write-back of the
// shared pages and of the type's own fields, and the change kind 5.
//
// PropertyDialog<T> holds the value; a type's dialog derives from it and,
// in its constructor, after its form's setupUi:
//   SetUpFrame();                           // PropertyDialog<T>'s
//   UseFace(...); UseFlashing(...); UseTexts(...); UsePicture(...); UseConditions(...);
//   ... its own widgets, filled from Data() ...
//   Finish();                               // shared pages loaded and connected
//   ... its own connections ...
// and implements Check (its order of the checks) and WriteOwn.
class PropertyDialogBase : public QDialog
{
    Q_OBJECT
public:
    ~PropertyDialogBase() override;

public Q_SLOTS:
    void accept() override;

protected:
    explicit PropertyDialogBase(QWidget* parent);

    // Window flags, the description's wrapping, the preview of `preview`
    // in "gvPreview", the ID text in "editControlID", and the button box
    // "BtnBox" (its texts, OK, Cancel, and Help opening the topic
    // `helpTopic` of the help folder `helpFolder`).
    void SetUpFrame(QGraphicsItem* preview, const QString& idText, const QString& helpFolder,
                    const QString& helpTopic);

    // The shared pages and the parts of the value they edit. A dialog uses
    // those its form places.
    // The shape rows on `face`; `background` is the face's background
    // brush (the value's own brush for the first face), `faceStyle` the
    // value's face style.
    void UseFace(FaceRows* rows, StateFace* face, QBrush* background, quint8* faceStyle);
    // The flashing rows with the type's flashing modes; with
    // `showEmptyAddress` the flashing bit's field shows the text of an
    // empty address too, as the word button's form does.
    void UseFlashing(FlashingRows* rows, FaceFlashing* flashing, const QStringList& modes,
                     bool showEmptyAddress = false);
    // The language and text-library rows over `marking` and the faces'
    // texts, one text row per face. `locked` are usable only while no
    // library is used (the same-text box always is).
    void UseTexts(LanguageRow* language, TextLibraryRow* library, TextMarking* marking,
                  const QList<TextStyleRows*>& texts, const QList<StateFace*>& faces,
                  const QList<QWidget*>& locked);
    // The text style rows of an object whose one text style serves every
    // language and whose text is not typed in (`face`'s first style).
    void UseTextStyle(TextStyleRows* rows, StateFace* face);
    // The picture rows of entry `entry` of `list`, with the source choice
    // where the form has one.
    void UsePicture(PictureRows* rows, PictureSourceRow* source, StcImage* picture, StcImgList* list, int entry);
    // The touch, notification and display conditions the form places, and
    // the minimum press time where it has one.
    void UseConditions(ObjectConditions* conditions, quint8* pressTime = nullptr,
                       const ConditionsPage::Labels& labels = ConditionsPage::DefaultLabels());
    // Loads every shared page, shows the display language, connects the
    // pages, and gives labels and boxes the size of their texts (a page
    // grows to hold them). Run once the dialog's own widgets are filled.
    void Finish();

    // OK's checks of the shared pages, for the type's Check.
    bool CheckConditionAddresses(QString* failure);
    bool CheckNotificationValue(QString* failure);
    bool CheckFlashing(QString* failure);

    // The preview shows the value as it is now.
    virtual void Changed() = 0;
    // The type's checks, in its order; false with the refusal's text.
    virtual bool Check(QString* failure) = 0;
    // Writes the type's own fields at OK, after the checks passed.
    virtual void WriteOwn() = 0;

    QString IdText() const { return m_IdText; }

private:
    QString m_IdText;
    QString m_HelpFolder;
    QString m_HelpTopic;
    FlashingRows* m_Flashing = nullptr;
    LanguageRow* m_Language = nullptr;
    ConditionsPage* m_Conditions = nullptr;
    ObjectConditions* m_ConditionsValue = nullptr;
    quint8* m_PressTime = nullptr;
    QList<std::function<void()>> m_Loads;
    QList<std::function<void()>> m_Connects;
    QList<std::function<void()>> m_WriteBacks;
    QList<QWidget*> m_Pages;
};
