#include "download/paging.h"

#include <qel/api/exceptions.h>

#include <cpprest/base_uri.h>

#include <set>

namespace QEL {

void FollowCursors(Cursor first, const std::function<Cursor(const Cursor&)>& readPage)
{
    std::set<Cursor> followed;
    Cursor cursor = std::move(first);
    do {
        if (!followed.insert(cursor).second)
            throw GeneralException("The service repeats a page cursor!");
        cursor = readPage(cursor);
    } while (cursor);
}

Cursor NextCursor(const std::shared_ptr<model::Pagination>& pagination)
{
    if (!pagination || pagination->getCursor().empty())
        return boost::none;
    return pagination->getCursor();
}

Cursor CursorFromUrl(const utility::string_t& url)
{
    const auto parameters = web::uri::split_query(web::uri(url).query());
    const auto cursor = parameters.find("cursor");
    if (cursor == parameters.end())
        return boost::none;
    // The client encodes it again.
    return web::uri::decode(cursor->second);
}

} // namespace QEL
