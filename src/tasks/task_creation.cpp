#include "foundation/client_string.h"

#include <qel/kvx/task_creation.h>
#include <quendal/kvx/client/api/exchanges_api.h>

namespace QEL::KVXTaskCreation {
namespace {

using quendal::kvx::client::api::ExchangesApi;
using quendal::kvx::client::model::CreateExchangeRequest;
using quendal::kvx::client::model::PaginatedSpaceResponse;
using quendal::kvx::client::model::SpaceResponse;
using Output = std::shared_ptr<web::json::value>;

KVXTaskResult TakeCreated(const KVXTask& task, const std::shared_ptr<SpaceResponse>& exchange,
                          const Output& output)
{
    if (!output || !exchange->idIsSet())
        return KVXTaskResult::NullResponseFailure();
    task.LogResponse(exchange);
    *output = exchange->toJson();
    return KVXTaskResult::Success();
}

KVXTaskResult TakeOnlyMatch(const KVXTask& task, const std::shared_ptr<PaginatedSpaceResponse>& page,
                            const Output& output)
{
    if (!output || !page->resultsIsSet())
        return KVXTaskResult::NullResponseFailure();
    task.LogResponse(page);
    const auto& matches = page->getResults();
    if (matches.size() != 1 || !matches.front() || !matches.front()->idIsSet())
        return KVXTaskResult::NullResponseFailure();
    *output = matches.front()->toJson();
    return KVXTaskResult::Success();
}

} // namespace

KVXTask CreateExchange(const TaskCreationHelper& helper, std::shared_ptr<CreateExchangeRequest> request,
                       Output output)
{
    if (!request)
        throw GeneralException("Invalid CreateExchangeRequest");
    return helper.CreateTask([request = std::move(request), output = std::move(output)](KVXTask task) {
        task.SetDescription(KVXTaskType::kCreateExchange, L"Create exchange");
        task.LogRequest(request);
        return task.MakeApi<ExchangesApi>()->createExchange(request).then(
            [task, output](const std::shared_ptr<SpaceResponse>& exchange) {
                return TakeCreated(task, exchange, output);
            });
    });
}

KVXTask GetExchange(const TaskCreationHelper& helper, const std::wstring& filters, Output output)
{
    return helper.CreateTask([filters, output = std::move(output)](KVXTask task) {
        task.SetDescription(KVXTaskType::kGetExchange, L"GetExchange[" + filters + L"]");
        return task.MakeApi<ExchangesApi>()
            ->getExchanges(boost::none, boost::none, boost::none, ToClientString(filters))
            .then([task, output](const std::shared_ptr<PaginatedSpaceResponse>& page) {
                return TakeOnlyMatch(task, page, output);
            });
    });
}

} // namespace QEL::KVXTaskCreation
