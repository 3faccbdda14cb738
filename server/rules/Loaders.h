#pragma once

#include "server/rules/Rules.h"
#include "server/rules/Table.h"

// The larger steps of Rules::load.

namespace pipwall::server {

/// Each piece of equipment is a record of its own, so a table may neither drop nor multiply them without bound.
constexpr int MAX_PIECES_AT_ONCE = 100;

/// Fills in the stages and what can drop in battle. Needs the achievements.
void loadStages(Rules& rules, const std::string& sharedFolder, const Table& config);

/// Fills in the rules that only the server knows. Needs the items and the equipment.
void loadService(Rules& rules, const std::string& serverFolder);

} // namespace pipwall::server
