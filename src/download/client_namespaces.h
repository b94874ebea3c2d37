#pragma once

namespace quendal::kvx::client {
namespace api {}
namespace model {}
} // namespace quendal::kvx::client

namespace QEL {

namespace api = quendal::kvx::client::api;
namespace model = quendal::kvx::client::model;

} // namespace QEL
