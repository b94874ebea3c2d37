#include <qel/api/util.h>

#include <string>

namespace QEL::ChangeKeyUtil {
namespace {

// Every ingredient starts with its kind and its length, so no two sequences give the same bytes.
void AppendIngredient(UTF8String& key, char kind, const UTF8String& value)
{
    key += (kind + std::to_string(value.Bytes()) + ':').c_str();
    key += value;
}

} // namespace

void dump_description(UTF8String& key, const char* description)
{
    AppendIngredient(key, 'd', description);
}

void Append(UTF8String& key, const UTF8String& value)
{
    AppendIngredient(key, 's', value);
}

void Append(UTF8String& key, const UTF16String& value)
{
    Append(key, UTF8String(value));
}

void Append(UTF8String& key, uint64_t value)
{
    AppendIngredient(key, 'n', std::to_string(value).c_str());
}

void ToSHA1(UTF8String& key)
{
    key = StringUtil::AStringToSHA1(key);
}

} // namespace QEL::ChangeKeyUtil
