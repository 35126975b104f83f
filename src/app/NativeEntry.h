#pragma once
// The door the platform shell opens once when it loads the game: it makes the one application
// object, which the engine drives from then on.

class GameApplication;

// Logs one debug line under the tag "main", then makes a new application object and keeps it
// for the rest of the run; an object kept by an earlier call is destroyed. The shell's
// environment pointer is not used.
void applicationNativeEntry(void* shellEnvironment);

// The application object the entry keeps, or null before the first call.
GameApplication* nativeEntryApplication();
