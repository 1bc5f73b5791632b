/* file_owner.cpp - GetFileSecurityA and GetSecurityDescriptorOwner, looked
 * up at run time: Windows 95's ADVAPI32 has no security functions that work
 * (its stubs fail), and there a file has no owner to compare. A security
 * identifier is compared byte for byte: its length follows from its count
 * of sub-authorities (8 bytes and 4 for each). */
#include "file_owner.h"

#include <string.h>
#include <windows.h>

namespace {

typedef BOOL(WINAPI *FileSecurityFunction)(LPCSTR, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR,
                                           DWORD, LPDWORD);
typedef BOOL(WINAPI *DescriptorOwnerFunction)(PSECURITY_DESCRIPTOR, PSID *, LPBOOL);

/* A descriptor of an owner alone: its header, and one identifier. */
enum { DESCRIPTOR_SIZE = 256 };

} // namespace

void ReadFileOwner(const char *path, FileOwner *owner)
{
    owner->known = false;
    owner->length = 0;
    HMODULE advapi = GetModuleHandleA("advapi32.dll");
    const FileSecurityFunction fileSecurity =
        advapi ? (FileSecurityFunction)GetProcAddress(advapi, "GetFileSecurityA") : NULL;
    const DescriptorOwnerFunction descriptorOwner =
        advapi ? (DescriptorOwnerFunction)GetProcAddress(advapi, "GetSecurityDescriptorOwner")
               : NULL;
    if (!fileSecurity || !descriptorOwner)
        return;
    /* DWORD-aligned, as a security descriptor wants. */
    DWORD descriptor[DESCRIPTOR_SIZE / sizeof(DWORD)];
    DWORD needed = 0;
    if (!fileSecurity(path, OWNER_SECURITY_INFORMATION, descriptor, sizeof descriptor, &needed))
        return;
    PSID sid = NULL;
    BOOL defaulted = FALSE;
    if (!descriptorOwner(descriptor, &sid, &defaulted) || !sid)
        return;
    const unsigned char *bytes = (const unsigned char *)sid;
    const unsigned long length = 8 + 4 * (unsigned long)bytes[1];
    if (length > OWNER_SID_SIZE)
        return;
    memcpy(owner->sid, bytes, length);
    owner->length = length;
    owner->known = true;
}

bool SameOwner(const FileOwner *first, const FileOwner *second)
{
    return first->known && second->known && first->length == second->length &&
           memcmp(first->sid, second->sid, first->length) == 0;
}
