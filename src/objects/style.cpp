/*
 * Reads the colour and the transparency of a render style out of the JSON of its components. All
 * of that happens in the constructor, and the getters only hand out what it stored. The two
 * readers add what has the wrong JSON type to one list, which the constructor reports in a single
 * call under the asset's id.
 */
#include "objects/style.h"

#include "foundation/client_string.h"
#include "foundation/json_path.h"

#include <qel/kvx/schemas.h>

#include <algorithm>
#include <limits>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;
using web::json::value;

constexpr double kDefaultTransparency = 1.0;

// Clamps before the cast, because converting a double beyond the range of int is undefined: 1e12
// becomes 2147483647. A fraction is cut off, so 254.9 gives 254.
int ToChannel(const value& number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number.as_double(), Limits::min(), Limits::max()));
}

Color ReadDiffuseColor(const ComponentsChangeSet* components, Misfits& misfits)
{
    Color color;
    bool misfit = false;
    const value* channels = FindMember(misfit, ComponentJson(misfit, components, Key<Component::RGBA>()),
                                       Key<PropertyKey::DiffuseColor>(), Key<Core::Uint8>());
    if (IsMisfit(channels, value::Object))
        misfit = true;
    // The type is checked again because a misfit noted above does not end the function, and `at`
    // throws on a value that is no object.
    if (channels && channels->is_object()) {
        const value* rgba[] = {
            &channels->at(Key<PropertyKey::Red>()), &channels->at(Key<PropertyKey::Green>()),
            &channels->at(Key<PropertyKey::Blue>()), &channels->at(Key<PropertyKey::Alpha>())};
        // The colour is set from four numbers or not at all: if red is a string, the other three
        // are dropped too and the default colour stays.
        if (std::ranges::all_of(rgba, [](const value* channel) { return channel->is_number(); }))
            color.SetRGBA(ToChannel(*rgba[0]), ToChannel(*rgba[1]), ToChannel(*rgba[2]), ToChannel(*rgba[3]));
        else if (std::ranges::any_of(rgba,
                                     [](const value* channel) { return IsMisfit(channel, value::Number); }))
            misfit = true;
    }
    if (misfit)
        misfits.push_back("colour");
    return color;
}

double ReadTransparency(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* numbers =
        FindMember(misfit, ComponentJson(misfit, components, Key<Component::RenderStyleProperty>()),
                   Key<PropertyKey::Transparency>(), Key<Core::Float64>());
    if (misfit || IsMisfit(numbers, value::Object))
        misfits.push_back("transparency");
    // The default covers only a transparency for which no object was found. An object without the
    // value member throws from `at`.
    return numbers && numbers->is_object() ? numbers->at(Key<PropertyKey::Value>()).as_double()
                                           : kDefaultTransparency;
}

} // namespace

KVXStyle::KVXStyle(ReaderContext* context, const AssetRecord& asset)
    : KVXAssetObject(context, ObjectIdOf(asset))
{
    Misfits misfits;
    m_diffuseColor = ReadDiffuseColor(asset.Info->Components, misfits);
    m_transparency = ReadTransparency(asset.Info->Components, misfits);
    AssetManager().ReportMisfits(misfits, asset.Id);
}

IsValueSpecifiedEnum KVXStyle::DiffuseColor(Color& color) const
{
    color = m_diffuseColor;
    return kSpecified;
}

IsValueSpecifiedEnum KVXStyle::Transparency(double& transparency) const
{
    transparency = m_transparency;
    return kSpecified;
}

} // namespace QEL
