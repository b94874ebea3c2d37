#include "changeset/json_writer.h"
#include "changeset/parameter_writer.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/json_util.h>

namespace QEL::KVXJSONUtil {

namespace model = quendal::kvx::client::model;

std::tuple<web::json::value, std::wstring> CreateAsset(const IObject& object,
                                                       const JSONWriterOptions& options)
{
    return JSONWriter(object, options).TakeAsset();
}

std::shared_ptr<model::ComponentsChangeSet> PropertiesToChangeSet(const IdSet& propertyIds,
                                                                  const IUniverse* universe,
                                                                  const KVXExchangeData& exchange,
                                                                  const GroupCollector& groups)
{
    const auto components = MakePropertySetComponents(propertyIds, universe, exchange, groups);
    return components ? JSONToChangeSet(*components) : nullptr;
}

std::shared_ptr<model::ComponentsChangeSet> JSONToChangeSet(const web::json::value& components)
{
    if (!components.is_object())
        throw GeneralException("Expected JSON object");
    model::ObjectMap insert;
    model::ModelBase::fromJson(components, insert);
    auto changeSet = std::make_shared<model::ComponentsChangeSet>();
    changeSet->setInsert(std::move(insert));
    return changeSet;
}

} // namespace QEL::KVXJSONUtil
