// The settings of the user's terminal, which the suite gives back as it found them, however many
// programs it has gone through. A hand-over leaves the terminal as the programs keep it, raw,
// without echo and without signal keys, so that Ctrl-C and Ctrl-\ typed while the next program
// starts reach that program as keys and signal neither it nor the shell that waits for it. The
// user's own settings go over with it.
#pragma once

struct termios;

namespace vardune {

// Read from the terminal at the first call, unless the previous program passed them on.
const termios& UserTerminalModes();
void RestoreUserTerminalModes();

// The last call before the next program takes the terminal over as it is.
void PassUserTerminalModesOn();

// For a program that does not use the terminal: gives it back to the user if the previous program
// left it raw for this one.
void ReleaseHeldTerminal();

}  // namespace vardune
