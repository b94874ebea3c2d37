#pragma once

#include <chrono>
#include <cstdint>

namespace QEL {

/// What the decision to retry needs of an attempt's responses. Zero stands for none.
struct LastResponse {
    uint16_t status = 0;
    std::chrono::seconds waitFor{0};
};

} // namespace QEL
