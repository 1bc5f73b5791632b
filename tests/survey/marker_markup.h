/* marker_markup.h - the mark-up snippets of the survey tests: each snippet
 * is a distinct marker, so the expected HTML reads as the report's structure. */
#ifndef TALVIDRA_TESTS_MARKER_MARKUP_H
#define TALVIDRA_TESTS_MARKER_MARKUP_H

inline constexpr char kMarkerMarkup[] =
    "[HTMLCodes]\r\n"
    "Heading1=<h1>\r\nEndHeading1=</h1>\r\n"
    "Heading2=<h2>\r\nEndHeading2=</h2>\r\n"
    "Heading3=<h3>\r\nEndHeading3=</h3>\r\n"
    "Heading4=<h4>\r\nEndHeading4=</h4>\r\n"
    "Table=<table>\r\nEndTable=</table>\r\n"
    "TableHeader=<th>\r\nEndTableHeader=</th>\r\n"
    "TableRecord=<tr>\r\nEndTableRecord=</tr>\r\n"
    "TableLineHeader=<td line>\r\nEndTableLineHeader=</td>\r\n"
    "TableItem=<td>\r\nEndTableItem=</td>\r\n";

#endif
