/* failure_causes.h - the failure causes the module's sources can note: the
 * texts passed as the cause to the function that keeps a sink's failure
 * (NoteSinkFailure), directly or through a function that passes one of its
 * own parameters on as the cause. Read from the source text, so a cause
 * added anywhere in the module is found without a list to keep. Plain
 * logic: no <windows.h>. */
#ifndef TALVIDRA_FAILURE_CAUSES_H
#define TALVIDRA_FAILURE_CAUSES_H

#include <string>
#include <vector>

struct SourceFile {
    std::string name;   /* shown in "where" */
    std::string text;
};

struct NotedCause {
    std::string cause;   /* the text, adjacent literals joined */
    std::string where;   /* "<file>:<line>" of the call */
};

struct CauseReading {
    std::vector<NotedCause> causes;
    /* "<file>:<line>" of each call whose cause is neither a string literal
     * (or a choice between literals) nor a parameter passed on: a cause the
     * reading cannot tell. */
    std::vector<std::string> unreadable;
};

/* The causes of every call inside a function body of the sources. The
 * cause is the first argument of noteFunction; a function whose body passes
 * its own parameter k as a cause takes its argument k as a cause in turn. */
CauseReading NotedCauses(const std::vector<SourceFile> &sources, const std::string &noteFunction);

/* The cause of a cell of the failure table: the text inside its first pair
 * of double quotes, without a closing " (error ...)"; "" when it has none. */
std::string CauseOfCell(const std::string &cell);

#endif
