#pragma once

#include <string>

namespace corvane::platform {
struct BackendAnswer;
}

namespace corvane::server {

class Request;

/// Keeps the player's last answer to an event that spends or gives something, in the transaction that did so. A client
/// whose answer got lost fetches it with GET_RESPONSE_DATA. Answers to other events are not kept.
void StoreAnswer(Request& request, const std::string& eventKey, const platform::BackendAnswer& answer);

}  // namespace corvane::server
