#pragma once

#include <qel/kvx/export.h>
#include <qel/kvx/task.h>
#include <quendal/kvx/client/model/exchange_models.h>

#include <memory>
#include <string>

/// Ready-made tasks. On success, and only then, each writes an exchange's JSON into `output`. It fails
/// with "Null response" when the exchange has no id or `output` is null.
namespace QEL::KVXTaskCreation {

/// Creates an exchange. Throws `GeneralException` for a null request.
QEL_KVX_API KVXTask
CreateExchange(const TaskCreationHelper& helper,
               std::shared_ptr<quendal::kvx::client::model::CreateExchangeRequest> request,
               std::shared_ptr<web::json::value> output);

/// Looks up the exchange that matches `filters`. No match or several are a "Null response" too.
QEL_KVX_API KVXTask GetExchange(const TaskCreationHelper& helper, const std::wstring& filters,
                                std::shared_ptr<web::json::value> output);

} // namespace QEL::KVXTaskCreation
