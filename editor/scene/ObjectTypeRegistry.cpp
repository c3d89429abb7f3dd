/*
 * Keeps one map from type number to facts and operations, built from the static row table on first
 * access and then filled by the registration functions. Lookups and registrations both go through
 * Instance(), so whichever comes first triggers the registration of the families. The set of types
 * is fixed once the table is read; registering only fills slots of existing entries. Functions
 * installed with SetFamilies must therefore be in place before anything else here is called.
 */
#include "ObjectTypeRegistry.h"

#include "EditorGlobals.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

// The registration of the object bases, in this area's sources; the
// families above it are registered by the function SetFamilies installs.
void RegisterSceneBaseTypes();

namespace ObjectTypeRegistryTable {

// Entries are not added or removed after BuildFromTable, so the ObjectType pointers handed out
// stay valid while the registry lives.
struct Registry
{
    QMap<int, ObjectType> types;
    bool familiesRegistered = false;
};

// Absent table texts are null pointers and become empty strings, which the prefix and name lookups
// test for. The bytes are read as UTF-8, which the Chinese names need.
QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Fills in the facts alone; the operations stay empty until a family registers them. The map is
// keyed by type number, so a second row with the same number would replace the first.
Registry BuildFromTable()
{
    Registry registry;
    for (const ObjectTypeRow* row = ObjectTypeRows::Begin(); row != ObjectTypeRows::End(); ++row) {
        ObjectType t;
        t.type = row->type;
        t.className = Text(row->className);
        t.abbreviation = Text(row->prefixes.abbreviation);
        t.dialogPrefix = Text(row->prefixes.dialog);
        t.warningPrefix = Text(row->prefixes.warning);
        t.pickListPrefix = Text(row->prefixes.pickList);
        t.chineseName = Text(row->names.chinese);
        t.englishName = Text(row->names.english);
        t.shapeKind = row->toolbox.kind;
        // Points into the row itself, so the rows must outlive the registry. A negative page marks
        // a type without a toolbox entry.
        t.toolbox = row->toolbox.page >= 0 ? &row->toolbox : nullptr;
        t.traits = row->traits;
        // Has() reads t.traits, so this must follow the assignment above.
        t.pointByPoint = t.Has(PointByPoint);
        t.pictures = row->pictures;
        t.swapGeometry = row->swap;
        registry.types.insert(t.type, t);
    }
    return registry;
}

// Read once, during the first Instance() call; a function installed later is not run. While it is
// null only the scene's base types get their operations.
void (*s_RegisterFamilies)() = nullptr;

// The registry, with every family's operations registered on first use. The
// flag is set before the families run, so that their Register calls reach
// the registry without running them again.
Registry& Instance()
{
    static Registry registry = BuildFromTable();
    if (!registry.familiesRegistered) {
        registry.familiesRegistered = true;
        RegisterSceneBaseTypes();
        if (s_RegisterFamilies)
            s_RegisterFamilies();
    }
    return registry;
}

// The one lookup behind Find and the registrations; it gives a writable entry, which Find narrows
// to const.
ObjectType* Entry(int type)
{
    QMap<int, ObjectType>& types = Instance().types;
    const auto it = types.find(type);
    return it == types.end() ? nullptr : &it.value();
}

// Stores a family's operation in the type's slot; false for a type the table
// does not hold.
template<typename Operation>
bool SetOperation(int type, Operation ObjectType::*slot, Operation operation)
{
    // Reaching the entry goes through Instance(), so a registration made from outside the families
    // runs them first and then replaces what they stored.
    ObjectType* t = Entry(type);
    if (t)
        t->*slot = std::move(operation);
    return t != nullptr;
}

} // namespace ObjectTypeRegistryTable

const ObjectType* ObjectTypeRegistry::Find(int type)
{
    return ObjectTypeRegistryTable::Entry(type);
}

const ObjectType* ObjectTypeRegistry::FindByShapeKind(int kind)
{
    // Types without a toolbox kind carry shapeKind 0, so a search for 0 would wrongly return the
    // first of them.
    if (kind <= 0)
        return nullptr;
    // qAsConst keeps the range loop on const iterators, so the shared map is not asked to detach.
    for (const ObjectType& t : qAsConst(ObjectTypeRegistryTable::Instance().types)) {
        if (t.shapeKind == kind)
            return &t;
    }
    return nullptr;
}

QList<int> ObjectTypeRegistry::Types()
{
    // QMap keeps its keys sorted, which gives the ascending order here and in ScreenObjectTypes.
    return ObjectTypeRegistryTable::Instance().types.keys();
}

QList<int> ObjectTypeRegistry::ScreenObjectTypes()
{
    QList<int> result;
    for (const ObjectType& t : qAsConst(ObjectTypeRegistryTable::Instance().types)) {
        if (t.shapeKind > 0)
            result.append(t.type);
    }
    return result;
}

QGraphicsItem* ObjectTypeRegistry::Create(int type, const QRectF& rect)
{
    const ObjectType* t = Find(type);
    // Both a missing entry and an empty factory give null, so callers must test the result.
    return t && t->create ? t->create(rect) : nullptr;
}

QString ObjectTypeRegistry::Abbreviation(int type)
{
    const ObjectType* t = Find(type);
    return t ? t->abbreviation : QString();
}

QString ObjectTypeRegistry::DialogPrefix(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    // The dialog's own prefix wins: with abbreviation "AB" and dialog prefix "CD" the result is
    // "CD"; with no dialog prefix it is "AB".
    return t->dialogPrefix.isEmpty() ? t->abbreviation : t->dialogPrefix;
}

QString ObjectTypeRegistry::WarningPrefix(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    return t->warningPrefix.isEmpty() ? t->abbreviation : t->warningPrefix;
}

QString ObjectTypeRegistry::PickListPrefix(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    // The preference is the reverse of the two functions above: the abbreviation wins, and the
    // pick list's prefix serves only where there is none.
    return t->abbreviation.isEmpty() ? t->pickListPrefix : t->abbreviation;
}

QVector<int> ObjectTypeRegistry::PictureTypes(PictureWalk walk)
{
    // Chooses which of the two place numbers counts, so the filter and the sort below cannot
    // disagree about the walk.
    const auto place = [walk](const ObjectType& t) {
        return walk == PictureWalk::Save ? t.pictures.save : t.pictures.build;
    };
    QVector<const ObjectType*> walked;
    for (const ObjectType& t : qAsConst(ObjectTypeRegistryTable::Instance().types)) {
        // A place of 0 or less keeps the type out of this walk, though it may still be in the
        // other.
        if (place(t) > 0)
            walked.append(&t);
    }
    // The map yields types by number, but the walk goes by place: types 65540 and 65541 with
    // places 2 and 1 come out as 65541, 65540. Equal places would have no defined order, as
    // std::sort is not stable.
    std::sort(walked.begin(), walked.end(),
              [&](const ObjectType* a, const ObjectType* b) { return place(*a) < place(*b); });
    QVector<int> types;
    for (const ObjectType* t : qAsConst(walked))
        types.append(t->type);
    return types;
}

QString ObjectTypeRegistry::DisplayName(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    if (g_CurLang == QLatin1String("English") && !t->englishName.isEmpty())
        return t->englishName;
    // The Chinese name is the translation key, so changing it in the table also requires changing
    // the translation files. Without a matching translation, Qt returns the Chinese name itself.
    return QCoreApplication::translate("GraphicsItem", t->chineseName.toUtf8().constData());
}

void ObjectTypeRegistry::SetFamilies(void (*registerFamilies)())
{
    ObjectTypeRegistryTable::s_RegisterFamilies = registerFamilies;
}

// This and the similar functions below differ only in the slot they name; SetOperation does the
// lookup and reports an unknown type.
bool ObjectTypeRegistry::RegisterFactory(int type, ObjectType::Factory create)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::create, std::move(create));
}

bool ObjectTypeRegistry::RegisterCopy(int type, ObjectType::CopyOperation copyFrom)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::copyFrom, std::move(copyFrom));
}

bool ObjectTypeRegistry::RegisterProperties(int type, ObjectType::PropertiesReader read,
                                            ObjectType::PropertiesWriter write)
{
    // Both calls look up the same type, so either both slots are set or neither is.
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::readProperties, std::move(read))
           && ObjectTypeRegistryTable::SetOperation(type, &ObjectType::writeProperties, std::move(write));
}

bool ObjectTypeRegistry::RegisterPropertyDialog(int type, ObjectType::PropertyDialogOpener open)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::openPropertyDialog, std::move(open));
}

bool ObjectTypeRegistry::RegisterAddressRoles(int type, ObjectType::AddressRoles roles)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::addressRoles, std::move(roles));
}

bool ObjectTypeRegistry::RegisterPanelRecordWriter(int type, ObjectType::PanelRecordWriter writer)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::writePanelRecord, std::move(writer));
}

bool ObjectTypeRegistry::RegisterCopyAddresses(int type, ObjectType::CopyAddresses addresses)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::copyAddresses, std::move(addresses));
}

bool ObjectTypeRegistry::RegisterPicturePaths(int type, ObjectType::PicturePaths paths)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::picturePaths, std::move(paths));
}

bool ObjectTypeRegistry::RegisterTrendBuffer(int type, ObjectType::TrendBufferAccess access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::trendBuffer, std::move(access));
}

bool ObjectTypeRegistry::RegisterBarBuffer(int type, ObjectType::BarBufferAccess access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::barBuffer, std::move(access));
}

bool ObjectTypeRegistry::RegisterTextLibUpdate(int type, ObjectType::TextLibUpdate update)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::textLibUpdate, std::move(update));
}

bool ObjectTypeRegistry::RegisterDataBinding(int type, ObjectType::DataBindingAccess binding)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::dataBinding, std::move(binding));
}

bool ObjectTypeRegistry::RegisterDataSourceFollow(int type, ObjectType::DataSourceFollow follow)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::followDataSource, std::move(follow));
}

bool ObjectTypeRegistry::RegisterDialogPreparation(int type, ObjectType::DialogPreparation prepare)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::prepareDialog, std::move(prepare));
}

bool ObjectTypeRegistry::RegisterImageList(int type, ObjectType::ImageListAccess access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::imageList, std::move(access));
}

bool ObjectTypeRegistry::RegisterTextAccess(int type, const ObjectTextAccess* access)
{
    // Only the pointer is stored, so the access object must live as long as the registry is used.
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::textAccess, access);
}

// Replaces the whole set of operations, including those left empty in the argument. A single
// operation registered earlier for the type is lost, so individual Register calls belong after
// this one.
bool ObjectTypeRegistry::RegisterOperations(int type, const ObjectType& operations)
{
    ObjectType* t = ObjectTypeRegistryTable::Entry(type);
    if (!t)
        return false;
    // Slices off the facts part of the entry before the assignment overwrites it. A caller's
    // `operations` normally has default facts, so type 65540, for example, would otherwise turn
    // into 0 and its names would be emptied.
    const ObjectTypeFacts facts = *t;
    *t = operations;
    // Assigns through the base class, which puts the facts back without touching the new
    // operations.
    static_cast<ObjectTypeFacts&>(*t) = facts;
    return true;
}
