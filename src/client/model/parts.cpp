#include "client/model/parts.h"

#include <istream>
#include <iterator>

namespace quendal::kvx::client::model {

std::string PartName(std::string_view prefix, std::string_view key)
{
    std::string name(prefix);
    if (!name.empty() && !name.ends_with('.'))
        name += '.';
    name += key;
    return name;
}

std::string ReadAll(const std::shared_ptr<std::istream>& data)
{
    if (!data)
        return {};
    // A stream that was read past its end refuses to seek.
    data->clear();
    data->seekg(0);
    return {std::istreambuf_iterator<char>(*data), std::istreambuf_iterator<char>()};
}

} // namespace quendal::kvx::client::model
