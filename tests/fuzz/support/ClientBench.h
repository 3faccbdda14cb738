#pragma once

#include <string_view>

namespace pipwall::fuzz {

/// Creates the root layer, outside any scene, and loads the tables.
void startClient();

/// Hands the client a stream of replies, and then has the model work out what the screens would ask of it.
void receiveReplies(std::string_view replies);

} // namespace pipwall::fuzz
