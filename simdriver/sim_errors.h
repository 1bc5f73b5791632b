/* sim_errors.h - the system error codes the simulated driver leaves for
 * GetLastError, under their Win32 numbers so the plain units need no
 * <windows.h> (sim_driver.cpp checks each against the system header). */
#ifndef SIMDRIVER_SIM_ERRORS_H
#define SIMDRIVER_SIM_ERRORS_H

#include <stdint.h>

enum : uint32_t {
    SIM_ERROR_SUCCESS = 0,
    SIM_ERROR_INVALID_FUNCTION = 1,    /* control code the device does not offer */
    SIM_ERROR_FILE_NOT_FOUND = 2,      /* no such device */
    SIM_ERROR_TOO_MANY_OPEN_FILES = 4, /* every fake handle is in use */
    SIM_ERROR_ACCESS_DENIED = 5,       /* Open=0 */
    SIM_ERROR_INVALID_HANDLE = 6,      /* not a handle of an open device */
    SIM_ERROR_NOT_READY = 21,          /* the device left the drive set while open */
    SIM_ERROR_INVALID_PARAMETER = 87,  /* a request block the driver refuses */
    SIM_ERROR_INSUFFICIENT_BUFFER = 122, /* input or output too short */
    SIM_ERROR_IO_DEVICE = 1117         /* the drive fails the command (mode fail) */
};

#endif
