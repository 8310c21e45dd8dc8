#pragma once
// The maps and lists the computer opponent's turn computes before its
// phases, for tests and benchmarks that run a phase on its own.

namespace qv7 {
class GAME;
}  // namespace qv7

namespace qv7::test {

// The regions of land and sea, computed once per turn.
void connection_maps(GAME& g);

// The recalculation before each block of the turn, in the turn's order: the
// power maps before the sorted lists that read them, the tactical maps
// before the threatened lists that read them.
void threat_picture(GAME& g);

}  // namespace qv7::test
