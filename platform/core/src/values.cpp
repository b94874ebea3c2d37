// The concrete classes of the object model.

#include <qel/api/file.h>
#include <qel/api/properties.h>
#include <qel/api/render_style.h>

#include <algorithm>

namespace QEL {

void Color::SetRGBA(int red, int green, int blue, int alpha)
{
    m_red = std::clamp(red, 0, kFull);
    m_green = std::clamp(green, 0, kFull);
    m_blue = std::clamp(blue, 0, kFull);
    m_alpha = std::clamp(alpha, 0, kFull);
}

void CustomProperty::SetProperty(UTF16String name, UTF16String value)
{
    m_name = std::move(name);
    m_value = std::move(value);
}

void PropertyDatabase::Add(const UTF8String& id, std::unique_ptr<IProperty> property)
{
    m_properties.insert_or_assign(id, std::move(property));
}

IsValueSpecifiedEnum PropertyDatabase::PropertyById(const UTF8String& id, const IProperty*& property) const
{
    const auto found = m_properties.find(id);
    if (found == m_properties.end())
        return kNotSpecified;
    property = found->second.get();
    return kSpecified;
}

} // namespace QEL
