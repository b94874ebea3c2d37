#include "foundation/client_string.h"

#include <qel/kvx/string_util.h>

namespace QEL::KVXStringUtil {
namespace {

// The framework's strings pass or replace text that is not Unicode, so what goes into them and what comes
// out of them is checked here.

const char* Checked(const char* text)
{
    RequireUnicode(std::string_view(text));
    return text;
}

const wchar_t* Checked(const wchar_t* text)
{
    RequireUnicode(std::wstring_view(text));
    return text;
}

const UTF8String& Checked(const UTF8String& text)
{
    RequireUnicode(std::string_view(text.Value(), text.Bytes()));
    return text;
}

const UTF16String& Checked(const UTF16String& text)
{
    RequireUnicode(std::wstring_view(text.Value(), text.Bytes() / sizeof(char16_t)));
    return text;
}

} // namespace

UTF8String ToAString(const std::string& text)
{
    return Checked(text.c_str());
}

UTF8String ToAString(const std::wstring& text)
{
    return UTF8String(ToWString(text));
}

UTF8String ToAString(const UTF16String& text)
{
    return UTF8String(Checked(text));
}

std::wstring ToKVXString(const std::string& text)
{
    return FromClientString(text);
}

std::wstring ToKVXString(const UTF8String& text)
{
    return FromClientString(text.Value());
}

std::wstring ToKVXString(const UTF16String& text)
{
    return Checked(text.Value());
}

std::string ToString(const std::wstring& text)
{
    return ToClientString(text);
}

std::string ToString(const UTF8String& text)
{
    return Checked(text.Value());
}

std::string ToString(const UTF16String& text)
{
    return UTF8String(Checked(text)).Value();
}

UTF16String ToWString(const std::string& text)
{
    return UTF16String(ToAString(text));
}

UTF16String ToWString(const std::wstring& text)
{
    return Checked(text.c_str());
}

UTF16String ToWString(const UTF8String& text)
{
    return UTF16String(Checked(text));
}

// clang-format off
UTF8String ToAString(std::string&& text) { return ToAString(text); }
UTF8String ToAString(std::wstring&& text) { return ToAString(text); }
UTF8String ToAString(UTF16String&& text) { return ToAString(text); }
std::wstring ToKVXString(std::string&& text) { return ToKVXString(text); }
std::wstring ToKVXString(UTF8String&& text) { return ToKVXString(text); }
std::wstring ToKVXString(UTF16String&& text) { return ToKVXString(text); }
std::string ToString(std::wstring&& text) { return ToString(text); }
std::string ToString(UTF8String&& text) { return ToString(text); }
std::string ToString(UTF16String&& text) { return ToString(text); }
UTF16String ToWString(std::string&& text) { return ToWString(text); }
UTF16String ToWString(std::wstring&& text) { return ToWString(text); }
UTF16String ToWString(UTF8String&& text) { return ToWString(text); }
// clang-format on

} // namespace QEL::KVXStringUtil
