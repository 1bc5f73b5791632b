/* file_owner.h - the owner the file system keeps for a file, where it keeps
 * one: the NT family on a file system with security (NTFS). Windows 95, 98
 * and Me and file systems without security (FAT) keep none. */
#ifndef TALVPTCH_FILE_OWNER_H
#define TALVPTCH_FILE_OWNER_H

enum { OWNER_SID_SIZE = 68 }; /* the largest security identifier */

struct FileOwner {
    bool known;
    unsigned long length;               /* bytes of sid */
    unsigned char sid[OWNER_SID_SIZE];  /* the owner's security identifier */
};

/* Reads the owner of the file at path into *owner; owner->known is false
 * where the system gives none. */
void ReadFileOwner(const char *path, FileOwner *owner);

/* True when both owners are known and are the same. */
bool SameOwner(const FileOwner *first, const FileOwner *second);

#endif
