/* module_context.cpp - storage of the central record and the sink state. */
#include "module_context.h"

ModuleContext g_Context;
BOOL bListFull;
LONG nHtmlTables;
char szRowBuffer[ROW_BUFFER_SIZE];
char szColumns[HEADER_COLUMNS][HEADER_COLUMN_SIZE];
