#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QEL::test {

struct Revision;

/// JSON texts, each of one asset or one relationship.
using JsonTexts = std::vector<std::string_view>;

/// The assets and relationships of a local payload in the form in which the service sends them, and the
/// revisions at which they changed. They are serialized once, so that answering costs next to nothing.
class ExchangeContent {
public:
    struct Closure {
        JsonTexts assets;
        JsonTexts relationships;
    };

    explicit ExchangeContent(const std::filesystem::path& payload);

    const std::string& Root() const { return m_root; }
    size_t LatestRevision() const { return m_latestRevision; }

    /// What changed after a revision. Everything did after revision 0, and nothing was removed.
    /// @{
    JsonTexts AssetsSince(size_t revision) const;
    JsonTexts RelationshipsSince(size_t revision) const;
    /// @}

    /// An asset and all that its relationships lead to.
    Closure ClosureOf(const std::string& assetId) const;

    /// Throws `std::out_of_range` for an unknown asset.
    void Revise(const Revision& revision);

private:
    static constexpr size_t kFirstRevision = 1;

    struct Asset {
        std::string json;
        size_t changedAt = kFirstRevision;
        bool isRemoved = false;
    };

    struct Relationship {
        std::string json;
        std::string from;
        std::string to;
    };

    Asset& Change(const std::string& assetId);
    void Remove(const std::string& assetId, bool keepComponents);
    bool IsRemoved(const std::string& assetId) const;

    std::string m_root;
    size_t m_latestRevision = kFirstRevision;
    std::vector<Asset> m_assets;
    std::vector<Relationship> m_relationships;
    std::unordered_map<std::string, size_t> m_assetIndex;
    std::unordered_multimap<std::string, size_t> m_outgoing;
};

} // namespace QEL::test
