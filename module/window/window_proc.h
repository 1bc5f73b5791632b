/* window_proc.h - the procedure of the module's window class. WndProc is
 * the exported name the class is registered with; it hands every message,
 * with the module's one record, to MainWindowProc. */
#ifndef TALVIDRA_WINDOW_PROC_H
#define TALVIDRA_WINDOW_PROC_H

#include "output/module_context.h"

LRESULT MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ModuleContext *ctx);
extern "C" LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
