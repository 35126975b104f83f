#pragma once
// The data side of every town entry: the town scene calls run() before it builds its layers.
// It makes sure the thirteen tables are loaded, binds both heroes' statistics to their records
// and save records, builds the player's collections (once per run), and then computes both
// heroes' statistics again, so that even the first entry of a run counts the worn pieces, the
// set gems and the passive skills, which exist only once the collections are built.

class TownDataStartup {
 public:
  // True when both heroes are bound to a record and a save record. On false the other steps
  // still ran; the town goes on with whatever was bound (an unbound hero answers neutral values).
  static bool run();

  // Loads every table not loaded yet, in the town's order; the loaders log their own failures.
  static void loadTables();
};
