#pragma once

// Every JSON model of the service.

#include <quendal/kvx/client/model/asset_models.h>
#include <quendal/kvx/client/model/binary_models.h>
#include <quendal/kvx/client/model/closure_models.h>
#include <quendal/kvx/client/model/common_models.h>
#include <quendal/kvx/client/model/exchange_models.h>
#include <quendal/kvx/client/model/free_form.h>
#include <quendal/kvx/client/model/schema_models.h>
#include <quendal/kvx/client/model/sync_models.h>
