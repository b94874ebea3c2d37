#pragma once

#include <qel/api/object.h>
#include <qel/kvx/json_writer_options.h>

#include <cpprest/json.h>

#include <string>
#include <tuple>

namespace QEL {

/// Writes the components of one object as it is constructed. The options must outlive it.
class JSONWriter final : private ObjectVisitor {
public:
    JSONWriter(const IObject& object, const JSONWriterOptions& options);

    /// The components and the asset schema. Throws `GeneralException` when there is no schema.
    std::tuple<web::json::value, std::wstring> TakeAsset() &&;

private:
    using ObjectVisitor::Visit;
    void Visit(const IPolygonMesh& mesh) override;
    void Visit(const ICurveSet& curveSet) override;
    void Visit(const IRenderStyle& style) override;
    void Visit(const IGroup& group) override;
    void Visit(const IInstance& instance) override;
    void Visit(const IPart& part) override;
    void Visit(const IAssembly& assembly) override;
    void Visit(const IBrep& body) override;

    void WriteProperties(const IObject& object);

    web::json::value m_components;
    std::wstring m_assetType;
    const JSONWriterOptions& m_options;
};

} // namespace QEL
