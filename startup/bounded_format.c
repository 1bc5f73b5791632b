/* bounded_format.c - snprintf and vsnprintf for the shipped programs.
 * They are compiled with __USE_MINGW_ANSI_STDIO 0 (cmake/ShippedProgram.cmake),
 * so mingw-w64's <stdio.h> makes each snprintf and vsnprintf a call of
 * __ms_vsnprintf, which the full mingw-w64 runtime (libmingwex) supplies
 * and the shipped programs do not link. Here it is over CRTDLL's
 * _vsnprintf, which formats as printf does, with snprintf's promise that
 * the text ends with its NUL within size. It gives the text's length, or -1
 * when the text was cut (not the length it would have taken, as C99 has
 * it: no caller of ours reads the result). */
#include <stdio.h>

int __cdecl __ms_vsnprintf(char *out, size_t size, const char *format, va_list arguments)
{
    if (size == 0)
        return -1;
    /* _vsnprintf leaves the text without its NUL when it fills size whole. */
    const int length = _vsnprintf(out, size, format, arguments);
    if (length < 0 || (size_t)length >= size) {
        out[size - 1] = '\0';
        return -1;
    }
    return length;
}
