/*
 * Tests the mesh binary from both sides: CPellanMeshBuilder writes arrays through a library loaded
 * at run time and Finish returns one binary, which CPellanMeshLoader opens and reads back.
 * Failures arrive as EPellanMeshException and are compared by message or by code. Damage is tried
 * in two ways: a finished binary is cut or altered, and Forged wraps chosen records in a frame
 * with a correct checksum, so that the checks behind the checksum are reached.
 */
#include "checked_frame.h"
#include "payload/mesh_builder.h"
#include "payload/mesh_loader.h"
#include "support/bytes.h"
#include "support/framework.h"
#include "support/temp_directory.h"

#include <gmock/gmock.h>

namespace QEL::test {
namespace {

using namespace PellanMesh;
using namespace std::string_literals;
using Channel = Pellan::mesh::CornerChannel;
using Store = Pellan::mesh::VeskValueStore;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kDamaged = "PellanMesh Error 105 (The mesh binary is cut or damaged.)";

// Gives "nothing thrown" where the action succeeds, so a table can expect success in the same way
// as a message.
template <typename Action>
std::string FailureOf(const Action& action)
{
    return MessageThrownBy<EPellanMeshException>(action);
}

// 0 if nothing is thrown.
template <typename Action>
int CodeThrownBy(const Action& action)
{
    try {
        action();
    } catch (const EPellanMeshException& thrown) {
        return thrown.Code();
    }
    return 0;
}

std::string Finished(CPellanMeshBuilder& builder)
{
    std::string binary;
    builder.Finish(binary);
    return binary;
}

// A binary with a right checksum, whatever it holds.
std::string Forged(const std::vector<std::string>& records)
{
    // The views borrow from records. The frame is measured first, because Write fills a buffer
    // that must already have its full size.
    const std::vector<std::string_view> views(records.begin(), records.end());
    std::string binary(CheckedFrame::Size("PELLAN02", views), '\0');
    CheckedFrame::Write("PELLAN02", views, binary.data());
    return binary;
}

// Reads the arrays that the header names, because damage may show in the constructor or only when
// an array is fetched.
void ReadAll(std::string_view binary)
{
    const CPellanMeshLoader loader(binary, false);
    std::vector<double> values;
    std::vector<int32_t> corners;
    loader.Reader().ReadDoubleMeshGeometry(loader.Header().vertex_positions(),
                                           loader.Header().triangle_corners(), values, corners);
    for (const Channel& channel : loader.Header().cchannels())
        loader.ReadCornerChannelDouble(channel, values);
}

TEST(MeshLibrary, UnusableLibraryGivesItsCodeAndIsClosed)
{
    // 6 is the answer for a library that cannot be opened, the empty path included, 7 for one that
    // lacks an entry point and 18 for one of another version.
    const struct {
        const char *path, *failure;
    } cases[] = {
        {"", "PellanMesh Error 6 ()"},
        {"libmesh_that_is_missing.so", "PellanMesh Error 6 ()"},
        {"/missing/libpellanmesh.so", "PellanMesh Error 6 ()"},
        {"libmesh_without_last_entry.so", "PellanMesh Error 7 ()"},
        {"libmesh_without_uncalled_entry.so", "PellanMesh Error 7 ()"},
        {"libmesh_version_3.so", "PellanMesh Error 18 ()"},
    };
    for (const auto& library : cases) {
        EXPECT_EQ(FailureOf([&] { CPellanMeshBuilder(1, false, library.path); }), library.failure)
            << library.path;
        // The binary is empty, yet the library's failure is reported, so the library must be
        // loaded before the binary is looked at.
        EXPECT_EQ(FailureOf([&] { CPellanMeshLoader({}, false, library.path); }), library.failure)
            << library.path;
    }
    // The maps file lists what is mapped into the process, so a library that was opened and then
    // refused must have been closed again.
    EXPECT_THAT(ReadFile("/proc/self/maps"), Not(HasSubstr("libmesh_without")));
}

TEST(MeshLibrary, LoadsFromAPathThatIsNotAsciiAndStaysLoaded)
{
    const TempDirectory directory;
    const auto path = directory.Path() / "maillage-é網.so";
    // The default library is expected beside the test program, whose real path canonical finds by
    // resolving the link.
    std::filesystem::copy(std::filesystem::canonical("/proc/self/exe").replace_filename(kDefaultLibrary),
                          path);

    // The wrapper is a temporary and gone after this line, and the next one expects the library to
    // be mapped still. With parentheses instead of braces this would declare a variable named
    // path.
    CPellanMeshWrapper{path};
    EXPECT_THAT(ReadFile("/proc/self/maps"), HasSubstr(path));
}

TEST(MeshLibrary, UncalledEntryPointsRefuse)
{
    const os::DynamicLibrary library(kDefaultLibrary);
    const CPellanMeshWrapper wrapper(kDefaultLibrary);
    PellanMeshHandle writer = nullptr;
    ASSERT_EQ(wrapper.createWriter(&writer, 1, false), kPellanMeshSuccess);
    // Looked up by name in a handle of the test's own. decltype takes the signature from the
    // function's declaration, so the call matches it.
    const auto writeInts = reinterpret_cast<decltype(&pellanmesh_writer_writeintvalues)>(
        library.Symbol("pellanmesh_writer_writeintvalues"));
    EXPECT_EQ(writeInts(writer), kPellanMeshNotSupported);
    EXPECT_EQ(wrapper.releaseInstance(writer), kPellanMeshSuccess);
}

TEST(MeshBuilder, ChecksTypesAndGuid)
{
    // 0 means accepted, 2 a value type that does not suit the channel and 19 a GUID that is
    // refused. The nil GUID passes; the refused ones have a version digit of 6, a variant digit of
    // c or a leading space.
    const struct {
        ChannelType channel;
        ValueType type;
        const char* guid;
        int code;
    } cases[] = {
        {Channel::NORMAL, Store::VECTOR3F, "", 2},
        {Channel::NORMAL, Store::DOUBLE, "", 2},
        {Channel::BITANGENT, Store::NORMALIZED_VECTOR3D, "", 0},
        {Channel::TEXCOORD, Store::VECTOR2D, "", 0},
        {Channel::TEXCOORD, Store::NORMALIZED_VECTOR3D, "", 2},
        {Channel::TEXCOORD, Store::VECTOR4D, "", 2},
        {Channel::GEOMCOLOR, Store::VECTOR4D, "", 0},
        {Channel::GEOMCOLOR, Store::VECTOR3D, "", 0},
        {Channel::GEOMCOLOR, Store::DOUBLE, "", 2},
        {Channel::SURFACE_UV, Store::VECTOR2D, "", 0},
        {Channel::SURFACE_UV, Store::VECTOR3D, "", 2},
        {Channel::VERTEX_TAG, Store::DOUBLE, "", 2},
        {Channel::USERDATA, Store::DOUBLE, "00000000-0000-0000-0000-000000000000", 0},
        {Channel::USERDATA, Store::DOUBLE, "0a1b2c3d-0000-6000-8000-000000000000", 19},
        {Channel::USERDATA, Store::DOUBLE, "0a1b2c3d-0000-4000-c000-000000000000", 19},
        {Channel::USERDATA, Store::DOUBLE, " 0a1b2c3d-0000-4000-8000-000000000000", 19},
    };
    for (const auto& row : cases) {
        CPellanMeshBuilder builder(1, false);
        EXPECT_EQ(
            CodeThrownBy([&] { builder.WriteCornerChannelDouble(row.channel, row.type, {}, row.guid); }),
            row.code)
            << row.channel << ' ' << row.type << ' ' << row.guid;
    }
}

TEST(MeshBuilder, HeaderNamesEachChannelAndTheIndexArraysThatWereWritten)
{
    CPellanMeshBuilder builder(1, false, "libmesh_with_index_arrays.so");
    builder.WriteCornerChannelDouble(Channel::NORMAL, Store::NORMALIZED_VECTOR3D, {}, "");
    builder.WriteCornerChannelDouble(Channel::TEXCOORD, Store::VECTOR2D, {},
                                     "0A1B2C3D-0000-4000-B000-00000000000F");

    const std::string binary = Finished(builder);
    // Arrays are named in the order of writing, r0 and then r1, and an index array is listed just
    // where there is one. The type NORMAL does not appear in the text, and the GUID comes back in
    // lower case.
    EXPECT_EQ(CPellanMeshLoader(binary, false).Header().ShortDebugString(),
              R"(cchannels { vesk_store { value_array_type: NORMALIZED_VECTOR3D value_array_name: "r0" )"
              R"(index_array_name: "r0i" } } )"
              R"(cchannels { type: TEXCOORD channel_guid: "0a1b2c3d-0000-4000-b000-00000000000f" )"
              R"(vesk_store { value_array_type: VECTOR2D value_array_name: "r1" } })");
}

TEST(MeshBuilder, ArraysThatDoNotFitTogetherMakeNoBinary)
{
    CPellanMeshBuilder builder(1, false);
    builder.WriteDoubleMeshGeometry(std::vector<double>(3), std::vector<int32_t>(3), false, false);
    // One triangle has three corners and so needs 9 values for its normals, not 6. The write
    // itself accepts them; the error comes from Finish, once all arrays are there.
    builder.WriteCornerChannelDouble(Channel::NORMAL, Store::VECTOR3D, std::vector<double>(6), "");
    EXPECT_EQ(FailureOf([&] { Finished(builder); }),
              "PellanMesh Error 101 (The lengths of the arrays do not fit together.)");
}

TEST(MeshLoader, ChecksTypesBeforeItAsksTheLibrary)
{
    CPellanMeshBuilder builder(1, false);
    const std::string binary = Finished(builder);
    const CPellanMeshLoader loader(binary, false);
    // 10 is the answer to a value type that does not suit the channel, given before the library is
    // asked. Where the type passes, the library finds no array in this empty binary; the channel
    // number 8 gets that far too.
    const struct {
        ChannelType channel;
        ValueType type;
        int code;
    } cases[] = {
        {Channel::NORMAL, Store::VECTOR2D, 10},
        {Channel::USERDATA, Store::CHAR, 10},
        {Channel::USERDATA, ValueType{13}, 10},
        {Channel::VERTEX_TAG, Store::INT32, kPellanMeshNoSuchArray},
        {ChannelType{8}, Store::VECTOR4F, kPellanMeshNoSuchArray},
    };
    for (const auto& row : cases) {
        Channel channel;
        channel.set_type(row.channel);
        channel.mutable_vesk_store()->set_value_array_type(row.type);
        std::vector<double> values;
        EXPECT_EQ(CodeThrownBy([&] { loader.ReadCornerChannelDouble(channel, values); }), row.code)
            << row.channel << ' ' << row.type;
    }
}

TEST(MeshLoader, EveryCutAndEveryChangedByteIsAClearError)
{
    CPellanMeshBuilder builder(1, false);
    builder.WriteDoubleMeshGeometry(std::vector{1.0, 2.0, 3.0}, std::vector{0, 0, 0}, false, false);
    builder.WriteCornerChannelDouble(Channel::NORMAL, Store::VECTOR3D, std::vector(9, 0.5), "");
    const std::string binary = Finished(builder);
    // The intact binary must read without error, or the failures below would prove nothing.
    ASSERT_NO_THROW(ReadAll(binary));

    ForEachDamage(
        binary, [](std::string_view damaged) { ASSERT_EQ(FailureOf([&] { ReadAll(damaged); }), kDamaged); });
}

TEST(MeshLoader, RightChecksumDoesNotMakeItTrustTheRest)
{
    const std::string header = Hex("AA 01 01 76 B2 01 01 74");
    const auto doubles = [](size_t count) { return std::string(count * sizeof(double), '\0'); };
    const auto ints = [](size_t count) { return std::string(count * sizeof(int32_t), '\0'); };
    // Records come in pairs, a name and its data. The second byte of a name acts as the number of
    // values in an element: 4 doubles are damage under 3 but pass under 1, and that array is then
    // not found when three values are asked for. Normals need one element per corner, so 6 doubles
    // for 3 corners are refused.
    const struct {
        std::vector<std::string> records;
        const char* failure;
    } cases[] = {
        {{header, "P\3v", doubles(3), "C\3t", ints(3), "V\3r0", doubles(9)}, "nothing thrown"},
        {{header, "P\3v", doubles(4), "C\3t", ints(3)}, kDamaged},
        {{header, "P\3v", doubles(3), "C\3t", ints(4)}, kDamaged},
        {{header, "P\3v", doubles(3), "C\3t", ints(3), "V\3r0", doubles(6)}, kDamaged},
        {{header, "P\0v"s, doubles(3)}, kDamaged},
        {{header, "X\3v", doubles(3)}, kDamaged},
        {{header, "P", doubles(3)}, kDamaged},
        {{header, "P\3v"}, kDamaged},
        {{}, kDamaged},
        {{header, "P\1v", doubles(4), "C\3t", ints(3)},
         "PellanMesh Error 106 (The mesh binary has no array of that name and type.)"},
        {{Hex("AA 01 05 76")}, "PellanMesh Error 10 ()"},
    };
    // The difference of the addresses is the index of the row that failed.
    for (const auto& row : cases)
        EXPECT_EQ(FailureOf([&] { ReadAll(Forged(row.records)); }), row.failure) << &row - cases;
}

// The signature is under the checksum, so a long one can carry forged lengths.
TEST(MeshLoader, RecordMustEndWithinTheBinary)
{
    // The tails stand where the first record would begin: a length of 1 with nothing behind it, a
    // length so large that adding it to a position would overflow, and a length that is itself cut
    // short.
    for (const char* tail : {"01 0 0 0 0 0 0 0", "FF FF FF FF FF FF FF FF 0", "0 0 0"}) {
        const std::string start = "PELLAN02" + Hex(tail);
        std::string binary(CheckedFrame::Size(start, {}), '\0');
        CheckedFrame::Write(start, {}, binary.data());
        EXPECT_EQ(FailureOf([&] { ReadAll(binary); }), kDamaged) << tail;
    }
}

} // namespace
} // namespace QEL::test
