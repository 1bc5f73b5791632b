/* module_context.cpp - storage of the central record. */
#include "module_context.h"

ModuleContext g_Context;
