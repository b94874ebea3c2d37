/*
 * Writes the example gearbox to a temporary directory as a local payload and reads the files back.
 * The fixture holds the model, the exchange and the directory, and its write method returns the
 * parsed payload. The tests then follow the relationships between assets, match byte ranges with
 * pack files, and provoke a write error.
 */
#include "host/gearbox.h"
#include "host/local_payload.h"
#include "support/framework.h"
#include "support/temp_directory.h"

#include <qel/kvx/kvx.h>

#include <gmock/gmock.h>

#include <map>

namespace QEL {
namespace {

using Json = web::json::value;

class LocalPayload : public testing::Test {
protected:
    Json Write(size_t maxPackSize = example::kDefaultMaxPackSize) const
    {
        return Json::parse(
            test::ReadFile(example::WriteLocalPayload(model, exchange, directory.Path(), maxPackSize)));
    }

    const example::Model model = example::MakeGearbox();
    const KVXExchangeData exchange = *KVXExchangeData::CreateDummy();
    const test::TempDirectory directory;
};

TEST_F(LocalPayload, RelatesTheAssetsAsReadersExpect)
{
    Json payload = Write();
    // Relationships refer to assets by id, so this map must be filled before their names can be
    // looked up. Using at() for the lookup makes an unknown id throw.
    std::map<std::string, Json> infoById;
    for (Json& asset : payload["assets"]["insert"].as_array()) {
        infoById[asset["customId"].as_string()] =
            asset["components"]["insert"]["quendal.design:components.base-1.0.0"]["objectInfo"]["String"];
    }
    EXPECT_EQ(infoById.at(payload["root"].as_string()).serialize(),
              R"({"name":"Gearbox","revision":"A","sourceId":"GB-100"})");

    std::map<std::string, std::string> targets;
    for (Json& relationship : payload["relationships"]["insert"].as_array()) {
        const auto name = [&](const char* end) {
            return infoById.at(relationship[end]["asset"]["id"].as_string())["name"].as_string();
        };
        const bool contains =
            relationship["type"].as_string() == "quendal.design:relationship.containment-1.0.0";
        const bool isMarked = relationship.has_field("components");
        // The sign gives the kind: "+" for containment, "~" for another relationship with
        // components, ">" for the rest. Appending in payload order makes the expected strings
        // check that order too.
        targets[name("from")] += (contains ? "+" : isMarked ? "~" : ">") + name("to");
    }
    EXPECT_EQ(targets["Gearbox"], "+Bolt:1+Bolt:2+Housing:1+Drive:1>Fasteners");
    EXPECT_EQ(targets["Fasteners"], ">Bolt:1>Bolt:2");
    EXPECT_EQ(targets["Housing:1"], ">Geh\u00E4use>Paint");
    EXPECT_EQ(targets["Bolt"], "+Shank+Head");
    EXPECT_EQ(targets["Head"], ">Steel>Zinc");
    EXPECT_EQ(targets["Wheel"], ">Brass~Steel");
}

TEST_F(LocalPayload, RangesCoverThePacksExactlyAndEachPackHasAnAsset)
{
    // A limit of one byte leaves no room to share, so each mesh or body gets a pack of its own.
    constexpr size_t kMeshesAndBodies = 5;
    const std::pair<size_t, size_t> cases[] = {{example::kDefaultMaxPackSize, 1}, {1, kMeshesAndBodies}};
    for (const auto& [maxPackSize, packCount] : cases) {
        Json payload = Write(maxPackSize);
        std::map<std::string, size_t> bytesReferredTo, fileSizes;
        for (Json& asset : payload["assets"]["insert"].as_array()) {
            // Indexing a non-const value adds missing members as null, so an asset without a
            // reference shows up as null below instead of throwing.
            Json& reference = asset["components"]["insert"]["quendal.data:binary.reference.component-1.0.0"]
                                   ["binary_reference"];
            if (asset["type"].as_string() == "quendal.design:assets.binary-1.0.0") {
                const std::string key = asset["customId"].as_string();
                fileSizes[key] = std::filesystem::file_size(directory.Path() / (key + ".bin"));
            } else if (!reference.is_null()) {
                size_t& bytes = bytesReferredTo[reference["String"]["id"].as_string() + '.' +
                                                reference["String"]["revision"].as_string()];
                // A range must start where the previous one in its pack ended; a gap or an overlap
                // fails here.
                EXPECT_EQ(reference["Uint32"]["start"].as_number().to_uint64(), bytes);
                // The end is inclusive: after a range from 0 to 99, the next must start at 100.
                bytes = reference["Uint32"]["end"].as_number().to_uint64() + 1;
            }
        }
        // Equal maps also rule out unused bytes at the end of a pack and packs that nothing refers
        // to.
        EXPECT_EQ(fileSizes, bytesReferredTo);
        EXPECT_EQ(fileSizes.size(), packCount);
    }
}

TEST_F(LocalPayload, ReportsAFullDisk)
{
    // Linux lets this device be opened but fails writes to it for lack of space. The link must
    // exist before the payload is written through it.
    std::filesystem::create_symlink("/dev/full", directory.Path() / "output.payload.json");
    EXPECT_THAT(test::MessageThrownBy<std::system_error>([&] { Write(); }),
                testing::EndsWith("output.payload.json: No space left on device"));
}

} // namespace
} // namespace QEL
