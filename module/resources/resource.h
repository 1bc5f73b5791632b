/* resource.h - ids shared by the module's .rc files and its code.
 *
 * String ids are the English (base) entries; a language L finds its own
 * entry at id + 1000 * L (ids of 3000 and more) or id + 100 * L (below).
 * Menus and accelerators use base ordinal 10, the icon group base 1, and a
 * language's own copy of a resource lies at base + 1000 * L.
 */
#ifndef TALVIDRA_RESOURCE_H
#define TALVIDRA_RESOURCE_H

/* Resource ordinals (base, English) */
#define IDR_MAINMENU              10
#define IDR_ACCELERATORS          10
#define IDI_MODULE                1

/* Command identifiers (WM_COMMAND) */
#define IDM_EXIT                  101
#define IDM_COPY                  102
#define IDM_RESERVED1             103
#define IDM_RESERVED2             104
#define IDM_HELP                  105
#define IDM_ABOUT                 106
#define IDM_SMALLFONT             107
#define IDM_SAVEAS                108
#define IDM_REFRESH               109
#define IDM_LARGEFONT             110
#define IDC_TEXTLIST              111

/* Module description entries, read by whoever inspects the resources */
#define IDS_DESC_TITLE            1
#define IDS_DESC_TEXT             2
#define IDS_DESC_HELPFILE         3
#define IDS_DESC_MODULE           4
#define IDS_DESC_NUMBER1          5
#define IDS_DESC_NUMBER2          6

/* Launch */
#define IDS_NOT_STANDALONE        3000
#define IDS_WINDOW_TITLE          3001

/* Report vocabulary */
#define IDS_REPORT_TITLE          3050
#define IDS_SMART_VERSION         3051
#define IDS_IDENTIFY_SUPPORTED    3052
#define IDS_IDENTIFY_UNSUPPORTED  3053
#define IDS_CMDSET_SUPPORTED      3056
#define IDS_CMDSET_UNSUPPORTED    3057
#define IDS_DETECTION_CAPS        3058
#define IDS_EXPLAIN_4             3059
#define IDS_NO_SMART_INFO         3200
#define IDS_EXPLAIN_INTRO1        3201
#define IDS_EXPLAIN_INTRO2        3202
#define IDS_EXPLAIN_1             3203
#define IDS_EXPLAIN_2A            3204
#define IDS_EXPLAIN_2B            3205
#define IDS_EXPLAIN_3A            3206
#define IDS_EXPLAIN_3B            3207
#define IDS_NO_ATTRIBUTES         3208
#define IDS_ATTR_HEADER           3209
#define IDS_RCV_FAILED            3210
#define IDS_TABLE_INTEGRITY       3213
#define IDS_TABLE_DESIGN_LIFE     3214
#define IDS_STATUS_FAILED         3215
#define IDS_STATUS_PASSED         3216
#define IDS_UPDATE_NORMAL         3217
#define IDS_UPDATE_OFFLINE        3218
#define IDS_CLASS_EMPTY           3219
#define IDS_STATUS_HEADING        3220
#define IDS_NO_PREDICTIVE_FAILURE 3221
#define IDS_PREDICTIVE_FAILURE    3222
#define IDS_CAPS_HEADING          3223
#define IDS_OFFLINE_NOT_IMPL      3224
#define IDS_OFFLINE_IMPL          3225
#define IDS_SELFTEST_NOT_IMPL     3226
#define IDS_SELFTEST_IMPL         3227
#define IDS_THRESHOLD_NOTE        3228

/* Window messages */
#define IDS_ERR_CLASS             3951
#define IDS_ERR_FRAME             3952
#define IDS_ERR_LIST              3953
#define IDS_SAVE_FAILED           3954
#define IDS_LOG_TRAILER           3955
#define IDS_LOG_FILTER            3956
#define IDS_LIST_FULL             3957
#define IDS_ABOUT_TEXT            3958
#define IDS_ABOUT_CAPTION         3959
#define IDS_NOT_SUPPORTED         3960

#endif
