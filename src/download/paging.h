#pragma once

#include "download/client_namespaces.h"

#include <quendal/kvx/client/model/common_models.h>

#include <boost/optional.hpp>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace QEL {

/// Names a page of a list in the words of the service. The first page needs none.
using Cursor = boost::optional<utility::string_t>;

/// Calls `readPage` with `first`, and then with each cursor that it returns, until it returns none.
/// Throws `GeneralException` if a cursor comes twice, since such a list has no end.
void FollowCursors(Cursor first, const std::function<Cursor(const Cursor&)>& readPage);

/// The cursor of the page that follows, or none if it is missing or empty.
Cursor NextCursor(const std::shared_ptr<model::Pagination>& pagination);

/// The decoded query parameter "cursor", if there is one. Throws `web::uri_exception` for an invalid URL.
Cursor CursorFromUrl(const utility::string_t& url);

/// Takes the elements out of `tail` and appends them to `list`.
template <typename T>
void MoveToEnd(std::vector<T>& list, std::vector<T>& tail)
{
    list.insert(list.end(), std::move_iterator(tail.begin()), std::move_iterator(tail.end()));
    tail.clear();
}

} // namespace QEL
