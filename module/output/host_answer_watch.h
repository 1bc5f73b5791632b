/* host_answer_watch.h - the bound on each message to the host's edit
 * control, kept whatever the message and the platform.
 *
 * Every message to the host's control is sent with a timeout of
 * HOST_ANSWER_MS, but a platform's call may wait longer than its timeout:
 * under Wine an ANSI WM_GETTEXTLENGTH to a Unicode control is answered by a
 * second, unbounded WM_GETTEXT, and a host that stops serving between the
 * two holds the sender for good. The watch is a thread of its own that
 * looks at the message in flight: one that has waited HOST_ANSWER_MS ends
 * the run at once with the sink's failure line ("the window does not
 * answer", ERROR_TIMEOUT) and the failure exit code, as a timeout the call
 * kept itself would. */
#ifndef TALVIDRA_HOST_ANSWER_WATCH_H
#define TALVIDRA_HOST_ANSWER_WATCH_H

#include <windows.h>

/* How long the host may take to answer one message. The host started the
 * module and waits for it, pumping messages; an edit control answers an
 * append in milliseconds even when it holds its 65,535 characters, so a
 * host that has not answered within ten seconds is not going to. */
enum { HOST_ANSWER_MS = 10000 };

/* Starts the watch, once per run, after the sink is named
 * (SinkFailureWatch). Where no thread can be made the run goes on with the
 * calls' own timeouts alone. */
void StartHostAnswerWatch(void);
/* Around each message to the host's control. Without the watch they do
 * nothing. HostAnswerDone does not return when the watch has already
 * ended the run for this message. */
void HostMessageSent(void);
void HostAnswerDone(void);

#endif
