#pragma once
// CTest gives every test a process of its own; a test binary run whole gives them one process.
// This puts back what the game keeps for the whole process, as a program finds it at start, so
// that a test sees the same state either way: the Global (hero statistics unbound, stage
// counters zero, no live objects), the player's collections, no save read, every table
// unloaded, the bosses' forced openers unused, and no battle factories, links or hero finder
// installed. The headless fixture calls it before and after every test.

namespace testsupport {

void restoreProgramStart();

}  // namespace testsupport
