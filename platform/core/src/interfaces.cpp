// With its destructor defined here, an interface has its vtable and type information in this library.

#include <qel/api/api.h>

namespace QEL {

CurveDataVisitor::~CurveDataVisitor() = default;
EventManager::~EventManager() = default;
FileProperties::~FileProperties() = default;
IAttributeSets::~IAttributeSets() = default;
ICurveData::~ICurveData() = default;
IObject::~IObject() = default;
IProperty::~IProperty() = default;
ISubEntityStyles::~ISubEntityStyles() = default;
ISubObjectPersistentIds::~ISubObjectPersistentIds() = default;
ITokenHelper::~ITokenHelper() = default;
ITransformable::~ITransformable() = default;
IUnit::~IUnit() = default;
IUniverse::~IUniverse() = default;
IValue::~IValue() = default;
IVisible::~IVisible() = default;
ObjectCollector::~ObjectCollector() = default;
ObjectVisitor::~ObjectVisitor() = default;
RootId::~RootId() = default;

} // namespace QEL
