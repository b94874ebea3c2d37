#include <qel/kvx/schemas.h>

namespace QEL::KVXUtil::Schemas {
namespace {

std::wstring VersionString(int major, int minor, int patch)
{
    return std::to_wstring(major) + L'.' + std::to_wstring(minor) + L'.' + std::to_wstring(patch);
}

/// Composes the versioned names of one namespace.
struct Composer {
    const wchar_t* prefix;

    std::wstring operator()(const std::wstring& word, int major, int minor, int patch) const
    {
        return prefix + word + L'-' + VersionString(major, minor, patch);
    }
};

constexpr Composer ComposeAssetSchema{L"quendal.design:assets."};
constexpr Composer ComposeComponentSchema{L"quendal.design:components."};
constexpr Composer ComposeDataSchema{L"quendal.data:"};
constexpr Composer ComposeCurveSchema{L"quendal.geometry.curve:"};
constexpr Composer ComposeGeometrySchema{L"quendal.design:geometry."};
constexpr Composer ComposeMathSchema{L"quendal.math:"};
constexpr Composer ComposeRelationshipSchema{L"quendal.design:relationship."};
constexpr Composer ComposeUnitSchema{L"quendal.unit.unit:"};

std::wstring ComposeKVXSchema(const std::wstring& role, const std::wstring& product, int major, int minor,
                              int patch)
{
    return Composer{L"quendal.kvx:"}(role + L'.' + product, major, minor, patch);
}

} // namespace

const std::wstring Asset::Binary = ComposeAssetSchema(L"binary", 1, 0, 0);
const std::wstring Asset::Design = ComposeAssetSchema(L"design", 1, 0, 0);
const std::wstring Asset::Geometry = ComposeAssetSchema(L"geometry", 1, 0, 0);
const std::wstring Asset::Group = ComposeAssetSchema(L"group", 1, 0, 0);
const std::wstring Asset::Instance = ComposeAssetSchema(L"instance", 1, 0, 0);
const std::wstring Asset::RenderStyle = ComposeAssetSchema(L"renderstyle", 1, 0, 0);

const std::wstring Component::Base = ComposeComponentSchema(L"base", 1, 0, 0);
const std::wstring Component::Geometry = ComposeComponentSchema(L"geometry", 1, 0, 0);
const std::wstring Component::ModelStructure = ComposeComponentSchema(L"modelstructure", 1, 0, 0);
const std::wstring Component::Parameter = ComposeComponentSchema(L"parameter", 1, 0, 0);
const std::wstring Component::RGBA = ComposeComponentSchema(L"color.rgba", 1, 0, 0);
const std::wstring Component::ReferenceNameOnlyParameter =
    ComposeComponentSchema(L"referenceNameOnlyParameter", 1, 0, 0);
const std::wstring Component::ReferenceParameter = ComposeComponentSchema(L"referenceParameter", 1, 0, 0);
const std::wstring Component::RenderStyleProperty = ComposeComponentSchema(L"renderstyle.property", 1, 0, 0);
const std::wstring Component::SubAsset = ComposeComponentSchema(L"subasset", 1, 0, 0);
const std::wstring Component::Transformation = ComposeComponentSchema(L"transformation", 1, 0, 0);
const std::wstring Component::Type = ComposeComponentSchema(L"type", 1, 0, 0);
const std::wstring Component::Unit = ComposeComponentSchema(L"unit", 1, 0, 0);

const std::wstring Core::BinaryReferenceComponent = ComposeDataSchema(L"binary.reference.component", 1, 0, 0);
const std::wstring Core::ReferenceComponent = ComposeDataSchema(L"reference.component", 1, 0, 0);
const std::wstring Core::Bool = L"Bool";
const std::wstring Core::Enum = L"enum<Enum>";
const std::wstring Core::Float64 = L"Float64";
const std::wstring Core::Int32 = L"Int32";
const std::wstring Core::Int64 = L"Int64";
const std::wstring Core::String = L"String";
const std::wstring Core::TypeId = L"typeid";
const std::wstring Core::Uint32 = L"Uint32";
const std::wstring Core::Uint8 = L"Uint8";

std::wstring Core::ArrayOf(const std::wstring& elementType)
{
    return L"array<" + elementType + L'>';
}

const std::wstring Geometry::Brep = ComposeGeometrySchema(L"brep", 1, 0, 0);
const std::wstring Geometry::CurveSet = ComposeGeometrySchema(L"curveset", 1, 0, 0);
const std::wstring Geometry::PellanMesh = ComposeGeometrySchema(L"pellanmesh", 1, 0, 0);

const std::wstring Geometry::Vorla::Circle = ComposeCurveSchema(L"circle", 1, 0, 0);
const std::wstring Geometry::Vorla::Curve = ComposeCurveSchema(L"curve", 1, 0, 0);
const std::wstring Geometry::Vorla::Line = ComposeCurveSchema(L"line", 1, 0, 0);
const std::wstring Geometry::Vorla::ParameterRange = ComposeCurveSchema(L"paramrange", 1, 0, 0);

const std::wstring Math::Matrix44d = ComposeMathSchema(L"matrix44d", 1, 0, 0);
const std::wstring Math::Point3d = ComposeMathSchema(L"point3d", 1, 0, 0);
const std::wstring Math::Vector3d = ComposeMathSchema(L"vector3d", 1, 0, 0);

const std::wstring Relationship::Containment = ComposeRelationshipSchema(L"containment", 1, 0, 0);
const std::wstring Relationship::Reference = ComposeRelationshipSchema(L"reference", 1, 0, 0);

const std::wstring KVX::Host = ComposeKVXSchema(L"host", L"zun", 1, 0, 0);
const std::wstring KVX::Source = ComposeKVXSchema(L"source", L"zun", 1, 0, 0);

const std::wstring Units::VorlaCentiMeters = ComposeUnitSchema(L"centimeters", 1, 0, 1);
const std::wstring Units::VorlaDeciMeters = ComposeUnitSchema(L"decimeters", 1, 0, 1);
const std::wstring Units::VorlaDegrees = ComposeUnitSchema(L"degrees", 1, 0, 1);
const std::wstring Units::VorlaFeet = ComposeUnitSchema(L"feet", 1, 0, 1);
const std::wstring Units::VorlaInches = ComposeUnitSchema(L"inches", 1, 0, 1);
const std::wstring Units::VorlaMeters = ComposeUnitSchema(L"meters", 1, 0, 0);
const std::wstring Units::VorlaMicroInches = ComposeUnitSchema(L"microinches", 1, 0, 0);
const std::wstring Units::VorlaMicrons = ComposeUnitSchema(L"microns", 1, 0, 0);
const std::wstring Units::VorlaMiles = ComposeUnitSchema(L"miles", 1, 0, 1);
const std::wstring Units::VorlaMilliMeters = ComposeUnitSchema(L"millimeters", 1, 0, 1);
const std::wstring Units::VorlaMils = ComposeUnitSchema(L"mils", 1, 0, 0);
const std::wstring Units::VorlaNanoMeters = ComposeUnitSchema(L"nanometers", 1, 0, 0);
const std::wstring Units::VorlaRadians = ComposeUnitSchema(L"radians", 1, 0, 0);
const std::wstring Units::VorlaYards = ComposeUnitSchema(L"yards", 1, 0, 1);

const std::wstring PropertyKey::Alpha = L"alpha";
const std::wstring PropertyKey::BinaryReference = L"binary_reference";
const std::wstring PropertyKey::Blue = L"blue";
const std::wstring PropertyKey::Center = L"center";
const std::wstring PropertyKey::Curves = L"curves";
const std::wstring PropertyKey::Description = L"description";
const std::wstring PropertyKey::DiffuseColor = L"diffuse_color";
const std::wstring PropertyKey::DiffuseFactor = L"diffuse_factor";
const std::wstring PropertyKey::Direction = L"direction";
const std::wstring PropertyKey::DisplayAngleUnit = L"displayAngleUnit";
const std::wstring PropertyKey::DisplayLengthUnit = L"displayLengthUnit";
const std::wstring PropertyKey::Elements = L"elements";
const std::wstring PropertyKey::End = L"end";
const std::wstring PropertyKey::ExchangeFileName = L"exchangeFileName";
const std::wstring PropertyKey::ExchangeFileUrn = L"exchangeFileUrn";
const std::wstring PropertyKey::ExchangeFileVersionUrn = L"exchangeFileVersionUrn";
const std::wstring PropertyKey::FileName = L"fileName";
const std::wstring PropertyKey::FileUrn = L"fileUrn";
const std::wstring PropertyKey::FolderUrn = L"folderUrn";
const std::wstring PropertyKey::Geometry = L"geometry";
const std::wstring PropertyKey::Green = L"green";
const std::wstring PropertyKey::High = L"high";
const std::wstring PropertyKey::Host = L"host";
const std::wstring PropertyKey::Id = L"id";
const std::wstring PropertyKey::LengthUnit = L"lengthUnit";
const std::wstring PropertyKey::Low = L"low";
const std::wstring PropertyKey::MatrixRepresentation = L"matrixRepresentation";
const std::wstring PropertyKey::ModelStructure = L"model_structure";
const std::wstring PropertyKey::Name = L"name";
const std::wstring PropertyKey::Normal = L"normal";
const std::wstring PropertyKey::ObjectInfo = L"objectInfo";
const std::wstring PropertyKey::Pack = L"pack";
const std::wstring PropertyKey::ParameterValue = L"parameterValue";
const std::wstring PropertyKey::Position = L"position";
const std::wstring PropertyKey::ProjectUrn = L"projectUrn";
const std::wstring PropertyKey::Radius = L"radius";
const std::wstring PropertyKey::Range = L"range";
const std::wstring PropertyKey::Red = L"red";
const std::wstring PropertyKey::Reference = L"reference";
const std::wstring PropertyKey::ReferencedEntityName = L"referencedEntityName";
const std::wstring PropertyKey::Revision = L"revision";
const std::wstring PropertyKey::RevisionId = L"revisionId";
const std::wstring PropertyKey::SchemaName = L"schemaName";
const std::wstring PropertyKey::SchemaNamespace = L"schemaNamespace";
const std::wstring PropertyKey::Single = L"single";
const std::wstring PropertyKey::SnapshotRevisionId = L"snapshotRevisionId";
const std::wstring PropertyKey::Source = L"source";
const std::wstring PropertyKey::SourceID = L"sourceId";
const std::wstring PropertyKey::Start = L"start";
const std::wstring PropertyKey::SubAsset = L"subAsset";
const std::wstring PropertyKey::Transformation = L"transformation";
const std::wstring PropertyKey::Transparency = L"transparency";
const std::wstring PropertyKey::Type = L"type";
const std::wstring PropertyKey::Unit = L"unit";
const std::wstring PropertyKey::Value = L"value";
const std::wstring PropertyKey::VersionUrn = L"versionUrn";
const std::wstring PropertyKey::X = L"x";
const std::wstring PropertyKey::Y = L"y";
const std::wstring PropertyKey::Z = L"z";

} // namespace QEL::KVXUtil::Schemas
