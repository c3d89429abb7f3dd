#pragma once
// The one call with which an object class enters the object-type registry:
// RegisterObjectType<T>() takes every operation from the class itself. The
// type's names (abbreviation, display names, shape kind) are the registry
// table's; what the class must have:
//   - `Type`, a constructor (rect, parent), `CopyFrom`, the record
//     operations of its base (SaveToStream, LoadFromStream, CompileToPanel);
//   - `Properties`, `GetProperties` and `SetProperties` (ObjectClass);
//   - `Dialog`, its property dialog class (a PropertyDialog of the class,
//     constructed on the object);
//   - `Addresses()`, its address table;
//   - in its data: `Faces()` (one face per state), `marking` (display
//     language and text-library link) and `imgList` (the picture list).
// A class with more than one state also has `ShownState()` and
// `ShowState(int)`; a class that caches what it names of other screens
// has `FollowReferences()`. A class whose one text style serves every
// language (a text display or input) keeps no `marking`: the text bar edits
// its first face's first style, and no text library feeds it. A class whose
// panel face draws texts of its own (register texts, typed texts) says
// what its fonts need with `FontTexts(FontTextSink&)`.
#include "common/StateFace.h"
#include "FontTextSink.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "StcTextLib.h"
#include "UiService.h"

#include <QDialog>

#include <type_traits>

namespace ObjectRegistration {

template<typename T, typename = void>
struct HasStates : std::false_type
{
};
template<typename T>
struct HasStates<T, std::void_t<decltype(std::declval<const T&>().ShownState())>> : std::true_type
{
};

template<typename T, typename = void>
struct FollowsReferences : std::false_type
{
};
template<typename T>
struct FollowsReferences<T, std::void_t<decltype(std::declval<T&>().FollowReferences())>> : std::true_type
{
};

template<typename T, typename = void>
struct HasDialog : std::false_type
{
};
template<typename T>
struct HasDialog<T, std::void_t<typename T::Dialog>> : std::true_type
{
};

template<typename T, typename = void>
struct HasMarking : std::false_type
{
};
template<typename T>
struct HasMarking<T, std::void_t<decltype(std::declval<T&>().marking)>> : std::true_type
{
};

template<typename T, typename = void>
struct HasOwnFontTexts : std::false_type
{
};
template<typename T>
struct HasOwnFontTexts<T, std::void_t<decltype(std::declval<const T&>().FontTexts(std::declval<FontTextSink&>()))>>
    : std::true_type
{
};

// How the text tool bar and the displayed language and state reach the
// texts of T: the text styles of its faces, per language, and per state
// when it has several.
template<typename T>
ObjectTextAccess TextAccessOf()
{
    ObjectTextAccess access;
    if constexpr (!HasMarking<T>::value) {
        access.layout = ObjectTextAccess::Layout::Single;
        access.style = [](QGraphicsItem* item, int, int) -> StcTextStyle* {
            return &static_cast<T*>(item)->Faces().first()->styles[0];
        };
    } else {
        access.layout =
            HasStates<T>::value ? ObjectTextAccess::Layout::StateLanguage : ObjectTextAccess::Layout::Language;
        access.style = [](QGraphicsItem* item, int state, int lang) -> StcTextStyle* {
            const QList<StateFace*> faces = static_cast<T*>(item)->Faces();
            return &faces.at(state >= 0 && state < faces.size() ? state : 0)->styles[lang];
        };
        access.displayedLang = [](const QGraphicsItem* item) {
            return int(static_cast<const T*>(item)->marking.displayLang);
        };
        access.setDisplayedLang = [](QGraphicsItem* item, int lang) {
            static_cast<T*>(item)->marking.displayLang = quint8(lang);
        };
    }
    if constexpr (HasStates<T>::value) {
        access.stateCount = [](const QGraphicsItem* item) {
            return int(const_cast<T*>(static_cast<const T*>(item))->Faces().size());
        };
        access.displayedState = [](const QGraphicsItem* item) { return static_cast<const T*>(item)->ShownState(); };
        access.showState = [](QGraphicsItem* item, int wanted) { static_cast<T*>(item)->ShowState(wanted); };
    }
    return access;
}

}  // namespace ObjectRegistration

template<typename T>
void RegisterObjectType()
{
    using namespace ObjectRegistration;
    ObjectType operations;
    operations.create = ObjectTypeRegistry::RectFactory<T>();
    operations.copyFrom = ObjectTypeRegistry::CopyFromOf<T>();
    operations.readProperties = ObjectTypeRegistry::PropertiesReaderOf<T>();
    operations.writeProperties = ObjectTypeRegistry::PropertiesWriterOf<T>();
    if constexpr (HasDialog<T>::value) {
        // The dialog runs on `item` (the dispatcher's copy of the object) and,
        // when confirmed, leaves the edited properties in it.
        operations.openPropertyDialog = [](QGraphicsItem* item, QWidget* parent) {
            auto* object = static_cast<T*>(item);
            typename T::Dialog dialog(object, parent);
            const int result = UiService::Instance()->Exec(&dialog);
            if (result == QDialog::Accepted)
                object->SetProperties(dialog.Value());
            return result;
        };
    }
    operations.writePanelRecord = [](const QGraphicsItem* item, QDataStream& stream, const RecordContext& context) {
        return static_cast<const T*>(item)->CompileToPanel(stream, context);
    };
    if constexpr (FollowsReferences<T>::value)
        operations.followReferences = [](QGraphicsItem* item) { static_cast<T*>(item)->FollowReferences(); };
    operations.addressRoles = [](QGraphicsItem* item, const AddressWalk& walk,
                                 const ObjectType::AddressVisitor& visit) {
        T::Addresses().Visit(*static_cast<T*>(item), walk, visit);
    };
    if (T::Addresses().AnyAdvanced())
        operations.copyAddresses = [](QGraphicsItem* item) { return T::Addresses().Advanced(*static_cast<T*>(item)); };
    // the project save copies the per-state pictures into the project folder
    operations.picturePaths = [](const QGraphicsItem* item) { return static_cast<const T*>(item)->imgList.paths; };
    // the picture library gathers the project's picture groups
    operations.imageList = [](QGraphicsItem* item) {
        auto* object = static_cast<T*>(item);
        object->imgList.objectName = object->ObjectName();
        return &object->imgList;
    };
    // After the text library dialog's OK, an object that takes its texts from
    // a library follows it to its new name and place (or loses the link) and
    // copies the texts of its states again.
    if constexpr (HasMarking<T>::value) {
        operations.textLibUpdate = [](QGraphicsItem* item, const ObjectType::TextLibRelink& relink) {
            auto* object = static_cast<T*>(item);
            const StcTextLib* lib =
                relink(object->marking.useTextLib, object->marking.textLibIndex, object->marking.textLibName);
            if (!lib)
                return;
            const QList<StateFace*> faces = object->Faces();
            for (int state = 0; state < faces.size(); ++state) {
                for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
                    faces.at(state)->texts[lang] = lib->Text(lang, state);
            }
        };
    }
    // The panel draws the text of each state in the style of its language.
    if constexpr (HasOwnFontTexts<T>::value)
        operations.fontTexts = [](const QGraphicsItem* item, int, FontTextSink& sink) {
            static_cast<const T*>(item)->FontTexts(sink);
        };
    else
        operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
            for (const StateFace* face : const_cast<T*>(static_cast<const T*>(item))->Faces()) {
                for (int lang = 0; lang < langCount; ++lang)
                    sink.AddText(face->styles[lang].font, face->texts[lang]);
            }
        };
    static const ObjectTextAccess access = TextAccessOf<T>();
    operations.textAccess = &access;
    ObjectTypeRegistry::RegisterOperations(T::Type, operations);
}
