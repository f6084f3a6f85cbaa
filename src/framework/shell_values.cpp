/*
 * Gives the two shared shell values their state at program start.
 */
#include "framework/shell_values.h"

#include "media/screen_id.h"

int g_fullFrameRate = 0;
int g_afterPasswordScreen = SCREEN_MENU;
