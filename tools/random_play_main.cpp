/*
 * Gives each round a new RandomPlayer, built on that round's game, seed and trace, and plays its
 * inputs.
 */
#include "stress/random_player.h"
#include "stress/rounds.h"

int main(int argc, char** argv) {
  using namespace dustwell;
  return RunRounds(
      argc, argv,
      {.purpose = "Plays Dustwell at random, and stops at the first broken invariant.",
       .inputsPerRound = 2500,
       .play = [](const Round& round) { RandomPlayer(round.game, round.seed, round.trace).Play(round.inputs); }});
}
