#pragma once

#include "download/downloader_base.h"

#include <vector>

namespace QEL {

/// All that some assets reach. What several of them reach is listed several times.
struct Closure {
    model::ModelList<model::AssetResponse> assets;
    model::ModelList<model::RelationshipResponse> relationships;
};

/// Asks the service what assets reach, with one query for each.
class KVXAssetsClosureDownloader final : public KVXDownloaderBase {
public:
    using KVXDownloaderBase::KVXDownloaderBase;

    /// A page that fails for good is reported, and ends the query of its start asset only.
    Closure Download(const PageRequest& request, const std::vector<utility::string_t>& startAssetIds) const;

private:
    model::ModelList<model::GetAssetsClosureResponse> AssetClosure(const PageRequest& request,
                                                                   const utility::string_t& assetId) const;
};

} // namespace QEL
