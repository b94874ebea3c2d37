#pragma once

#include "objects/object_base.h"

#include <qel/api/render_style.h>

namespace QEL {

/// A render-style asset. Its colour and transparency count as specified also when the asset has none.
class KVXStyle final : public KVXAssetObject<IRenderStyle> {
public:
    /// Throws `web::json::json_exception` for a colour or a transparency that lacks a value, and reports
    /// one that holds a value of the wrong JSON type.
    KVXStyle(ReaderContext* context, const AssetRecord& asset);

    IsValueSpecifiedEnum VersionPersistentId(UTF8String& /*id*/) const override { return kNotSpecified; }
    IsValueSpecifiedEnum DiffuseColor(Color& color) const override;
    IsValueSpecifiedEnum Transparency(double& transparency) const override;

private:
    Color m_diffuseColor;
    double m_transparency = 0;
};

} // namespace QEL
