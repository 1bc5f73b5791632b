/* window_commands.h - the report window's commands that act on the list's
 * text or only show a notice: Save As, Copy, About, the not-yet-supported
 * notice and the out-of-space notice. The window procedure dispatches them. */
#ifndef TALVIDRA_WINDOW_COMMANDS_H
#define TALVIDRA_WINDOW_COMMANDS_H

#include "output/module_context.h"

/* The longest list text Save As writes; a longer one is refused (code 4). */
enum { MAX_SAVED_LENGTH = 0xFFFF };

/* Save error codes shown by ReportSaveError. */
enum SaveErrorCode {
    SAVE_ERROR_LOCK = 2,         /* the text buffer cannot be locked */
    SAVE_ERROR_ALLOC = 3,        /* the text buffer cannot be allocated */
    SAVE_ERROR_LENGTH = 4,       /* the list holds no text, or 65536 characters or more */
    SAVE_ERROR_CREATE = 5,       /* the chosen file cannot be created */
    SAVE_ERROR_WRITE = 6         /* the file could not be written whole (a full disk) */
};

void SaveListAs(ModuleContext *ctx);
void ReportSaveError(ModuleContext *ctx, int code);
void CopyListSelection(ModuleContext *ctx);
void ShowAboutBox(ModuleContext *ctx);
void ShowNotSupportedNotice(ModuleContext *ctx);
void ShowListFullNotice(ModuleContext *ctx);

#endif
