#pragma once

#include "server/rules/Rules.h"
#include "server/rules/Table.h"

// The larger steps of Rules::load.

namespace pipwall::server {

/// Fills in the stages and what can drop in battle. Needs the achievements.
void loadStages(Rules& rules, const std::string& sharedFolder, const Table& config);

/// Fills in the rules that only the server knows. Needs the items and the equipment.
void loadService(Rules& rules, const std::string& serverFolder);

} // namespace pipwall::server
