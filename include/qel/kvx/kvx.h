#pragma once

// Everything that the library exports, and the framework types that its interfaces use.

#include <qel/api/api.h>
#include <qel/extension_data/extension_data.h>
#include <qel/krn/krn.h>
#include <qel/kvx/binary_reference.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/endpoints.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/group_collector.h>
#include <qel/kvx/json_util.h>
#include <qel/kvx/json_writer_options.h>
#include <qel/kvx/mesh_exception.h>
#include <qel/kvx/property_schema_id.h>
#include <qel/kvx/proto_util.h>
#include <qel/kvx/reader.h>
#include <qel/kvx/schemas.h>
#include <qel/kvx/stress_test.h>
#include <qel/kvx/string_util.h>
#include <qel/kvx/task.h>
#include <qel/kvx/task_creation.h>
#include <qel/kvx/task_group.h>
#include <qel/kvx/task_result.h>
#include <qel/kvx/task_type.h>
#include <qel/kvx/test_util.h>
#include <qel/kvx/token_helper.h>
#include <qel/kvx/update_reader.h>
#include <quendal/kvx/client/client.h>
