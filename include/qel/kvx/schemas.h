#pragma once

#include <qel/kvx/export.h>

#include <string>

/// The names by which the service knows assets, components, values and units. A versioned name has the
/// form "<namespace>:<word>-<major>.<minor>.<patch>", and its version must match exactly.
namespace QEL::KVXUtil::Schemas {

/// The types of asset.
namespace Asset {
QEL_KVX_API extern const std::wstring Binary;
QEL_KVX_API extern const std::wstring Design;
QEL_KVX_API extern const std::wstring Geometry;
QEL_KVX_API extern const std::wstring Group;
QEL_KVX_API extern const std::wstring Instance;
QEL_KVX_API extern const std::wstring RenderStyle;
} // namespace Asset

/// The names of an asset's or a relationship's components.
namespace Component {
QEL_KVX_API extern const std::wstring Base;
QEL_KVX_API extern const std::wstring Geometry;
QEL_KVX_API extern const std::wstring ModelStructure;
QEL_KVX_API extern const std::wstring Parameter;
QEL_KVX_API extern const std::wstring RGBA;
QEL_KVX_API extern const std::wstring ReferenceNameOnlyParameter;
QEL_KVX_API extern const std::wstring ReferenceParameter;
QEL_KVX_API extern const std::wstring RenderStyleProperty;
QEL_KVX_API extern const std::wstring SubAsset;
QEL_KVX_API extern const std::wstring Transformation;
QEL_KVX_API extern const std::wstring Type;
QEL_KVX_API extern const std::wstring Unit;
} // namespace Component

/// The two generic components, and the type names under which a component groups its values.
namespace Core {
QEL_KVX_API extern const std::wstring BinaryReferenceComponent;
QEL_KVX_API extern const std::wstring ReferenceComponent;
QEL_KVX_API extern const std::wstring Bool;
QEL_KVX_API extern const std::wstring Enum;
QEL_KVX_API extern const std::wstring Float64;
QEL_KVX_API extern const std::wstring Int32;
QEL_KVX_API extern const std::wstring Int64;
QEL_KVX_API extern const std::wstring String;
QEL_KVX_API extern const std::wstring TypeId;
QEL_KVX_API extern const std::wstring Uint32;
QEL_KVX_API extern const std::wstring Uint8;

/// The name of the type whose values are arrays of `elementType`.
QEL_KVX_API std::wstring ArrayOf(const std::wstring& elementType);
} // namespace Core

/// The kinds of geometry asset.
namespace Geometry {
QEL_KVX_API extern const std::wstring Brep;
QEL_KVX_API extern const std::wstring CurveSet;
QEL_KVX_API extern const std::wstring PellanMesh;
} // namespace Geometry

/// The values of a curve set.
namespace Geometry::Vorla {
QEL_KVX_API extern const std::wstring Circle;
QEL_KVX_API extern const std::wstring Curve;
QEL_KVX_API extern const std::wstring Line;
QEL_KVX_API extern const std::wstring ParameterRange;
} // namespace Geometry::Vorla

/// Points, vectors and matrices.
namespace Math {
QEL_KVX_API extern const std::wstring Matrix44d;
QEL_KVX_API extern const std::wstring Point3d;
QEL_KVX_API extern const std::wstring Vector3d;
} // namespace Math

/// The types of relationship.
namespace Relationship {
QEL_KVX_API extern const std::wstring Containment;
QEL_KVX_API extern const std::wstring Reference;
} // namespace Relationship

/// The components in which the service describes an exchange.
namespace KVX {
QEL_KVX_API extern const std::wstring Host;
QEL_KVX_API extern const std::wstring Source;
} // namespace KVX

/// Units of length and angle.
namespace Units {
QEL_KVX_API extern const std::wstring VorlaCentiMeters;
QEL_KVX_API extern const std::wstring VorlaDeciMeters;
QEL_KVX_API extern const std::wstring VorlaDegrees;
QEL_KVX_API extern const std::wstring VorlaFeet;
QEL_KVX_API extern const std::wstring VorlaInches;
QEL_KVX_API extern const std::wstring VorlaMeters;
QEL_KVX_API extern const std::wstring VorlaMicroInches;
QEL_KVX_API extern const std::wstring VorlaMicrons;
QEL_KVX_API extern const std::wstring VorlaMiles;
QEL_KVX_API extern const std::wstring VorlaMilliMeters;
QEL_KVX_API extern const std::wstring VorlaMils;
QEL_KVX_API extern const std::wstring VorlaNanoMeters;
QEL_KVX_API extern const std::wstring VorlaRadians;
QEL_KVX_API extern const std::wstring VorlaYards;
} // namespace Units

/// The keys inside components, and the names of attributes.
namespace PropertyKey {
QEL_KVX_API extern const std::wstring Alpha;
QEL_KVX_API extern const std::wstring BinaryReference;
QEL_KVX_API extern const std::wstring Blue;
QEL_KVX_API extern const std::wstring Center;
QEL_KVX_API extern const std::wstring Curves;
QEL_KVX_API extern const std::wstring Description;
QEL_KVX_API extern const std::wstring DiffuseColor;
QEL_KVX_API extern const std::wstring DiffuseFactor;
QEL_KVX_API extern const std::wstring Direction;
QEL_KVX_API extern const std::wstring DisplayAngleUnit;
QEL_KVX_API extern const std::wstring DisplayLengthUnit;
QEL_KVX_API extern const std::wstring Elements;
QEL_KVX_API extern const std::wstring End;
QEL_KVX_API extern const std::wstring ExchangeFileName;
QEL_KVX_API extern const std::wstring ExchangeFileUrn;
QEL_KVX_API extern const std::wstring ExchangeFileVersionUrn;
QEL_KVX_API extern const std::wstring FileName;
QEL_KVX_API extern const std::wstring FileUrn;
QEL_KVX_API extern const std::wstring FolderUrn;
QEL_KVX_API extern const std::wstring Geometry;
QEL_KVX_API extern const std::wstring Green;
QEL_KVX_API extern const std::wstring High;
QEL_KVX_API extern const std::wstring Host;
QEL_KVX_API extern const std::wstring Id;
QEL_KVX_API extern const std::wstring LengthUnit;
QEL_KVX_API extern const std::wstring Low;
QEL_KVX_API extern const std::wstring MatrixRepresentation;
QEL_KVX_API extern const std::wstring ModelStructure;
QEL_KVX_API extern const std::wstring Name;
QEL_KVX_API extern const std::wstring Normal;
QEL_KVX_API extern const std::wstring ObjectInfo;
QEL_KVX_API extern const std::wstring Pack;
QEL_KVX_API extern const std::wstring ParameterValue;
QEL_KVX_API extern const std::wstring Position;
QEL_KVX_API extern const std::wstring ProjectUrn;
QEL_KVX_API extern const std::wstring Radius;
QEL_KVX_API extern const std::wstring Range;
QEL_KVX_API extern const std::wstring Red;
QEL_KVX_API extern const std::wstring Reference;
QEL_KVX_API extern const std::wstring ReferencedEntityName;
QEL_KVX_API extern const std::wstring Revision;
QEL_KVX_API extern const std::wstring RevisionId;
QEL_KVX_API extern const std::wstring SchemaName;
QEL_KVX_API extern const std::wstring SchemaNamespace;
QEL_KVX_API extern const std::wstring Single;
QEL_KVX_API extern const std::wstring SnapshotRevisionId;
QEL_KVX_API extern const std::wstring Source;
QEL_KVX_API extern const std::wstring SourceID;
QEL_KVX_API extern const std::wstring Start;
QEL_KVX_API extern const std::wstring SubAsset;
QEL_KVX_API extern const std::wstring Transformation;
QEL_KVX_API extern const std::wstring Transparency;
QEL_KVX_API extern const std::wstring Type;
QEL_KVX_API extern const std::wstring Unit;
QEL_KVX_API extern const std::wstring Value;
QEL_KVX_API extern const std::wstring VersionUrn;
QEL_KVX_API extern const std::wstring X;
QEL_KVX_API extern const std::wstring Y;
QEL_KVX_API extern const std::wstring Z;
} // namespace PropertyKey

} // namespace QEL::KVXUtil::Schemas
