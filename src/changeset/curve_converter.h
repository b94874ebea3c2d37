#pragma once

#include <qel/api/curves.h>

#include <cpprest/json.h>

#include <vector>

namespace QEL::Local {

/// The circles and lines of the set, in its order. Other curves, and those whose data cannot be read, are
/// left out.
std::vector<web::json::value> CurvesToJSON(const ICurveSet& curveSet);

} // namespace QEL::Local
