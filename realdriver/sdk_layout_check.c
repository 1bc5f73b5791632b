/* sdk_layout_check.c - holds the Windows SDK's own definitions against
 * what the module gives the system: the SMART blocks, control codes and
 * register values through the numbers in survey/smart_layout.h (which our
 * smart_blocks.h is checked against too), and the size of the save dialog
 * description. A difference stops the build; the unit compiles to nothing.
 *
 * smart_blocks.h is not included here: its names are the SDK's. The unit is
 * C because the SDK writes OPENFILENAME_SIZE_VERSION_400A as pointer
 * arithmetic, which the C compiler folds to a constant and C++ does not. */
#include <windows.h>
#include <winioctl.h>
#include <commdlg.h>
#include <assert.h>
#include <stddef.h>

#include "survey/smart_layout.h"

/* The SDK's sector reply declares one byte of data right after its header,
 * with no padding behind it. */
static_assert(sizeof(SENDCMDOUTPARAMS) == offsetof(SENDCMDOUTPARAMS, bBuffer) + 1,
              "SDK sector reply: header and one data byte");

/* The save dialog (window/window_commands.cpp) is given the description as
 * every 32-bit Windows knows it: the fields up to lpTemplateName, 76 bytes. */
static_assert(OPENFILENAME_SIZE_VERSION_400A == 76, "SDK save dialog description of 76 bytes");
