#pragma once

// The whole REST client: its runtime, its operations and its models.

#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/api/api_configuration.h>
#include <quendal/kvx/client/api/api_exception.h>
#include <quendal/kvx/client/api/assets_api.h>
#include <quendal/kvx/client/api/exchanges_api.h>
#include <quendal/kvx/client/models.h>
