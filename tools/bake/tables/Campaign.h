#pragma once

#include "TableSet.h"

namespace pipwall::bake::tables {

/// Makes the map table and the four wave tables. `tables` must hold the constants, mages, monsters and level costs.
TableSet expandCampaign(const Json::Value& campaign, const TableSet& tables);

} // namespace pipwall::bake::tables
