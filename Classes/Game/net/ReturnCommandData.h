#pragma once

#include <string>

namespace pipwall {

class ZrInputStream;

/// Where every reply and push of the game server arrives.
class ReturnCommandData {
public:
    /// The push that takes the place of a reply when the server cannot serve a request at all.
    static constexpr const char* ERROR_PUSH = "er";

    /// Lets the model apply a success or tells the player of a failure, and closes the request's wait overlay.
    /// `body` stands at the result code and ends where the reply ends.
    static void returnCommandData(ZrInputStream& body, const std::string& command);
};

} // namespace pipwall
