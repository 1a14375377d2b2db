#pragma once

#include <string>

namespace corvane::server {

class Player;
class Request;

/// Makes an account that no device or login leads to yet, with a nameless first character on the instance, or on the
/// first one with room. Also the way to make a computer-run player.
Player& CreateAccount(Request& request, const std::string& instanceId = {});

/// Checks the name and gives it to the character. Refuses one that is too short, too long, holds markup or is taken
/// on the instance, whatever its case.
void NameCharacter(Player& player, const std::string& typedName);

}  // namespace corvane::server
