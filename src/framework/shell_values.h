#pragma once

// The two values of the shell that screens change. They live here, below the shell, so that a
// screen needs nothing of the shell to change them.
//
// Option "fullfps": frames paced by the display instead of the frame period. The reward game
// sets it while it runs and puts the previous value back when it ends.
extern int g_fullFrameRate;
// Where the password screen leads once the password is right: the day menu when a profile is
// started, the login screen when it is being deleted.
extern int g_afterPasswordScreen;
