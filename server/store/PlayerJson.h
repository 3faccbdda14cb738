#pragma once

#include <string>

namespace pipwall::server {

struct Player;

/// Everything about a player but the id, as the document kept in the database.
std::string playerToJson(const Player& player);

/// Throws unless the text is such a document, complete.
Player playerFromJson(const std::string& text);

} // namespace pipwall::server
