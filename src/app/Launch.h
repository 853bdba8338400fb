#pragma once

// The native entry: parses the command line, makes the one application
// object and runs it. Returns the process exit status.
int launchGame(int argc, char** argv);
