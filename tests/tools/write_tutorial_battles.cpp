// write_tutorial_battles: writes the records of the tutorial's first battle anew into assets/Battles/, after a change
// to the squads of content/sparring.yaml or to the resolver.
#include <exception>
#include <fstream>
#include <iostream>

#include "server/battle/tutorial_battles.h"

int main() {
  try {
    for (const auto& [name, text] : corvane::server::MakeTutorialBattles()) {
      const std::string path = std::string(corvane::server::TutorialBattlesFolder) + name + ".json";
      std::ofstream file(path);
      file << text;
      if (!file) throw std::runtime_error("could not write " + path);
      std::cout << "wrote " << path << "\n";
    }
  } catch (const std::exception& error) {
    std::cerr << "write_tutorial_battles: " << error.what() << "\n";
    return 1;
  }
}
