/*
 * Passes the command line to launchGame, whose result becomes the exit status.
 */
#include "app/Launch.h"

int main(int argc, char** argv) { return launchGame(argc, argv); }
