/* turn.h - one copy of the module at a time writes a given output
 * file.
 *
 * Copies that the host starts at the same time into one HTML or INI results
 * file would interleave their pieces (the INI file's profile calls each
 * rewrite the whole file, so keys of one copy vanish under another's). An
 * OutputFileLock held around a file-mode report run makes such runs take
 * turns: it waits for a named mutex made from the file's identity
 * (target.h) and releases it when it goes out of scope. A copy whose
 * predecessor ended without releasing (killed, crashed) gets its turn at
 * once. A copy that gets no turn within the wait must not write: another
 * living copy is still writing the file. */
#ifndef TALVIDRA_TURN_H
#define TALVIDRA_TURN_H

#include <windows.h>

class OutputFileLock {
public:
    /* Waits at most waitMs for the turn at the file of this identity. */
    OutputFileLock(const char *identity, DWORD waitMs);
    ~OutputFileLock();
    OutputFileLock(const OutputFileLock &) = delete;
    OutputFileLock &operator=(const OutputFileLock &) = delete;

    /* The turn was got: no other copy writes the file until release. */
    bool owned() const { return owned_; }
    /* Not owned because no lock could be made (else: the wait ran out). */
    bool noLock() const { return mutex_ == NULL; }

private:
    HANDLE mutex_;
    bool owned_;
};

#endif
