#pragma once
// The one call with which an object class enters the object-type registry:
// RegisterObjectType<T>() takes every operation from the class itself. What
// the editor knows of the type number besides (names, prefixes, toolbox
// entry, traits, picture walks) is the type's row of the object-type table
// (scene/ObjectTypeRows.cpp), found by `T::Type`.
//
// Every class has:
//   - `Type` (an ObjectTypeNumber) and a constructor (rect, parent), or
//     (parent) for a type drawn point by point;
//   - `CopyFrom`, `Properties`, `GetProperties` and `SetProperties`
//     (ObjectClass gives them);
//   - the record operations of its base (SaveToStream, LoadFromStream,
//     CompileToPanel).
// Each capability below is taken when the class has it, and left empty
// otherwise (a chart, a table or a shape has no pictures or faces):
//   - `Dialog`, its property dialog class (a PropertyDialog of the class,
//     constructed on the object); without one the editor opens no dialog
//     and the toolbox does not offer the kind;
//   - `Addresses()`, its address table: address roles and multiple copy;
//   - in its data, `imgList` (the picture list): the pictures the save
//     copies and the picture library gathers;
//   - in its data, `Faces()` (one face per state): the texts the text tool
//     bar edits and the panel's fonts need; with `marking` (display
//     language and text-library link) per language and from a text library,
//     without it one style serves every language and no library feeds it;
//     `ShownState()` and `ShowState(int)` when it has several states;
//     `TextBarControls()` when not every control of the text tool bar acts
//     on it (ObjectTextAccess::Control bits, 0 for none);
//   - `FontTexts(FontTextSink&)`: what its panel face draws, where that is
//     not its faces' texts;
//   - `FollowReferences()`: it caches what it names of other screens;
//   - `AddOwnOperations(ObjectType&)` (static): operations of its own kind,
//     set last (a chart's curve buffer, a data binding, picture paths other
//     than the picture list's). A family with a new kind of operation adds
//     it there, not here.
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

// Whether T has what `Member<T>` names (the member's type, ill-formed when
// T lacks it).
template<typename T, template<typename> class Member, typename = void>
struct Detect : std::false_type
{
};
template<typename T, template<typename> class Member>
struct Detect<T, Member, std::void_t<Member<T>>> : std::true_type
{
};

template<typename T>
using ShownStateMember = decltype(std::declval<const T&>().ShownState());
template<typename T>
using TextBarControlsMember = decltype(std::declval<const T&>().TextBarControls());
template<typename T>
using FollowReferencesMember = decltype(std::declval<T&>().FollowReferences());
template<typename T>
using DialogMember = typename T::Dialog;
template<typename T>
using AddressesMember = decltype(T::Addresses());
template<typename T>
using PicturesMember = decltype(std::declval<T&>().imgList);
template<typename T>
using FacesMember = decltype(std::declval<T&>().Faces());
template<typename T>
using MarkingMember = decltype(std::declval<T&>().marking);
template<typename T>
using FontTextsMember = decltype(std::declval<const T&>().FontTexts(std::declval<FontTextSink&>()));
template<typename T>
using OwnOperationsMember = decltype(T::AddOwnOperations(std::declval<ObjectType&>()));

template<typename T>
inline constexpr bool HasStates = Detect<T, ShownStateMember>::value;
template<typename T>
inline constexpr bool HasTextBarControls = Detect<T, TextBarControlsMember>::value;
template<typename T>
inline constexpr bool FollowsReferences = Detect<T, FollowReferencesMember>::value;
template<typename T>
inline constexpr bool HasDialog = Detect<T, DialogMember>::value;
template<typename T>
inline constexpr bool HasAddresses = Detect<T, AddressesMember>::value;
template<typename T>
inline constexpr bool HasPictures = Detect<T, PicturesMember>::value;
template<typename T>
inline constexpr bool HasFaces = Detect<T, FacesMember>::value;
template<typename T>
inline constexpr bool HasMarking = Detect<T, MarkingMember>::value;
template<typename T>
inline constexpr bool HasOwnFontTexts = Detect<T, FontTextsMember>::value;
template<typename T>
inline constexpr bool HasOwnOperations = Detect<T, OwnOperationsMember>::value;

// How the text tool bar and the displayed language and state reach the
// texts of T: the text styles of its faces, per language, and per state
// when it has several.
template<typename T>
ObjectTextAccess TextAccessOf()
{
    ObjectTextAccess access;
    if constexpr (!HasMarking<T>) {
        access.layout = ObjectTextAccess::Layout::Single;
        access.style = [](QGraphicsItem* item, int, int) -> StcTextStyle* {
            return &static_cast<T*>(item)->Faces().first()->styles[0];
        };
    } else {
        access.layout =
            HasStates<T> ? ObjectTextAccess::Layout::StateLanguage : ObjectTextAccess::Layout::Language;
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
    if constexpr (HasStates<T>) {
        access.stateCount = [](const QGraphicsItem* item) {
            return int(const_cast<T*>(static_cast<const T*>(item))->Faces().size());
        };
        access.displayedState = [](const QGraphicsItem* item) { return static_cast<const T*>(item)->ShownState(); };
        access.showState = [](QGraphicsItem* item, int wanted) { static_cast<T*>(item)->ShowState(wanted); };
    }
    if constexpr (HasTextBarControls<T>)
        access.controls = [](const QGraphicsItem* item) { return static_cast<const T*>(item)->TextBarControls(); };
    return access;
}

// Construction, copy, properties, the property dialog and the records:
// what every class has, the dialog when it has one.
template<typename T>
void AddObjectOperations(ObjectType& operations)
{
    if constexpr (std::is_constructible<T, const QRectF&>::value)
        operations.create = ObjectTypeRegistry::RectFactory<T>();
    else
        operations.create = ObjectTypeRegistry::PointFactory<T>();
    operations.copyFrom = ObjectTypeRegistry::CopyFromOf<T>();
    operations.readProperties = ObjectTypeRegistry::PropertiesReaderOf<T>();
    operations.writeProperties = ObjectTypeRegistry::PropertiesWriterOf<T>();
    if constexpr (HasDialog<T>) {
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
    if constexpr (FollowsReferences<T>)
        operations.followReferences = [](QGraphicsItem* item) { static_cast<T*>(item)->FollowReferences(); };
}

// The address list, search, the build's collection and multiple copy read
// the class's address table.
template<typename T>
void AddAddressOperations(ObjectType& operations)
{
    operations.addressRoles = [](QGraphicsItem* item, const AddressWalk& walk,
                                 const ObjectType::AddressVisitor& visit) {
        T::Addresses().Visit(*static_cast<T*>(item), walk, visit);
    };
    operations.addressLinks = [](QGraphicsItem* item) { return T::Addresses().Links(*static_cast<T*>(item)); };
    if (T::Addresses().AnyAdvanced())
        operations.copyAddresses = [](QGraphicsItem* item) { return T::Addresses().Advanced(*static_cast<T*>(item)); };
}

// The picture list: the project save copies its pictures into the project
// folder, and the picture library gathers the project's picture groups.
template<typename T>
void AddPictureOperations(ObjectType& operations)
{
    operations.picturePaths = [](const QGraphicsItem* item) { return static_cast<const T*>(item)->imgList.paths; };
    operations.imageList = [](QGraphicsItem* item) {
        auto* object = static_cast<T*>(item);
        object->imgList.objectName = object->ObjectName();
        return &object->imgList;
    };
}

// The faces' texts: the text tool bar's access and, after the text library
// dialog's OK, an object that takes its texts from a library follows it to
// its new name and place (or loses the link) and copies the texts of its
// states again.
template<typename T>
void AddTextOperations(ObjectType& operations)
{
    static const ObjectTextAccess access = TextAccessOf<T>();
    operations.textAccess = &access;
    if constexpr (HasMarking<T>) {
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
}

// What the panel's fonts need of the object: what the class says its face
// draws, else the text of each face in the style of its language.
template<typename T>
void AddFontTexts(ObjectType& operations)
{
    if constexpr (HasOwnFontTexts<T>) {
        operations.fontTexts = [](const QGraphicsItem* item, int, FontTextSink& sink) {
            static_cast<const T*>(item)->FontTexts(sink);
        };
    } else if constexpr (HasFaces<T>) {
        operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
            for (const StateFace* face : const_cast<T*>(static_cast<const T*>(item))->Faces()) {
                for (int lang = 0; lang < langCount; ++lang)
                    sink.AddText(face->styles[lang].font, face->texts[lang]);
            }
        };
    }
}

}  // namespace ObjectRegistration

template<typename T>
void RegisterObjectType()
{
    using namespace ObjectRegistration;
    ObjectType operations;
    AddObjectOperations<T>(operations);
    if constexpr (HasAddresses<T>)
        AddAddressOperations<T>(operations);
    if constexpr (HasPictures<T>)
        AddPictureOperations<T>(operations);
    if constexpr (HasFaces<T>)
        AddTextOperations<T>(operations);
    AddFontTexts<T>(operations);
    if constexpr (HasOwnOperations<T>)
        T::AddOwnOperations(operations);
    ObjectTypeRegistry::RegisterOperations(T::Type, operations);
}
