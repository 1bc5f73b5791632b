/* refresh_message.h - the refresh request a second start of the module
 * posts to the running copy's window, and the window procedure answers. */
#ifndef TALVIDRA_REFRESH_MESSAGE_H
#define TALVIDRA_REFRESH_MESSAGE_H

#include <windows.h>

/* WM_USER carrying these two marker values; WM_USER with any other
 * parameters is ignored. */
#define UM_REFRESH WM_USER
#define UM_REFRESH_WPARAM ((WPARAM)0x544C5652UL) /* "TLVR" */
#define UM_REFRESH_LPARAM ((LPARAM)0x46524553L)  /* "FRES" */

#endif
